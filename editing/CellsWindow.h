#pragma once

#include "base/FormWindow.h"

// `TForm10`: the internal clipboard window with its seven cells.
class CellsWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit CellsWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form10"), QStringLiteral("Внутренний буфер обмена"))
    {
    }
};
