#pragma once

#include "base/FormWindow.h"

// `TForm17`: the menu style editor.
class StyleEditorWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit StyleEditorWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form17"), QStringLiteral("Редактор стилей меню"))
    {
    }
};
