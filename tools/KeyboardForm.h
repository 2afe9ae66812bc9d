/*
 * Declares the virtual-keyboard form, which only gives FormWindow its form name and caption.
 */
#pragma once

#include "base/FormWindow.h"

// `TForm8`: the virtual keyboard.
class TForm8 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm8(AppContext &context)
        : FormWindow(context, QStringLiteral("Form8"), QStringLiteral("Виртуальная клавиатура"))
    {
    }
};
