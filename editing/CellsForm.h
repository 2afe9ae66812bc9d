#pragma once

#include "base/FormWindow.h"

// `TForm10`: the internal clipboard window with its seven cells.
class TForm10 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm10(AppContext &context)
        : FormWindow(context, QStringLiteral("Form10"), QStringLiteral("Внутренний буфер обмена"))
    {
    }
};
