#pragma once

#include "base/FormWindow.h"

// `TForm7`: the version history.
class HistoryWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit HistoryWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form7"), QStringLiteral("История версий"))
    {
    }
};
