/*
 * Declares a bare window named "Form13", titled "Стандартный буфер обмена", with no content of its
 * own.
 */
#pragma once

#include "base/FormWindow.h"

// `TForm13`: the standard clipboard viewer.
class TForm13 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm13(AppContext &context)
        : FormWindow(context, QStringLiteral("Form13"), QStringLiteral("Стандартный буфер обмена"))
    {
    }
};
