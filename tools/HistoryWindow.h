/*
 * Declares the version-history window, a TextInfoWindow whose text() returns the changelog.
 */
#pragma once

#include "tools/TextInfoWindow.h"

// `TForm7`: the version history.
class HistoryWindow : public TextInfoWindow
{
    Q_OBJECT
public:
    explicit HistoryWindow(AppContext &context);

protected:
    QString text() const override;
};
