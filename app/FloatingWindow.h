#pragma once

#include "base/FormWindow.h"

// `TForm11`: the floating window that stands in for the hidden main window.
class FloatingWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit FloatingWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form11"), QStringLiteral("Плавующее окошко"))
    {
    }
};
