/*
 * A TextInfoWindow whose text() supplies the licence agreement text.
 */
#pragma once

#include "tools/TextInfoWindow.h"

// `TForm6`: the licence-agreement text.
class LicenseWindow : public TextInfoWindow
{
    Q_OBJECT
public:
    explicit LicenseWindow(AppContext &context);

protected:
    QString text() const override;
};
