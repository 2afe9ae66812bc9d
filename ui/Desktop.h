#pragma once

#include <QUrl>

class Desktop
{
public:
    virtual ~Desktop() = default;
    // Opens a file, web address or mailto: link with the user's program.
    virtual bool openUrl(const QUrl &url) = 0;
};
