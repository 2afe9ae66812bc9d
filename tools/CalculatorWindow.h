#pragma once

#include "base/FormWindow.h"

// `TForm15`: the calculator.
class CalculatorWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit CalculatorWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form15"), QStringLiteral("Калькулятор"))
    {
    }
};
