#pragma once

#include "base/FormWindow.h"

// `TForm8`: the virtual keyboard.
class KeyboardWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit KeyboardWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form8"), QStringLiteral("Виртуальная клавиатура"))
    {
    }
};
