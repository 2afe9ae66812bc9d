/*
 * Declares a calculator form that only hands FormWindow its form name and caption.
 */
#pragma once

#include "base/FormWindow.h"

// `TForm15`: the calculator.
class TForm15 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm15(AppContext &context)
        : FormWindow(context, QStringLiteral("Form15"), QStringLiteral("Калькулятор"))
    {
    }
};
