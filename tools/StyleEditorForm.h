/*
 * A window with the object name Form17 and the caption for the menu style editor.
 */
#pragma once

#include "base/FormWindow.h"

// `TForm17`: the menu style editor.
class TForm17 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm17(AppContext &context)
        : FormWindow(context, QStringLiteral("Form17"), QStringLiteral("Редактор стилей меню"))
    {
    }
};
