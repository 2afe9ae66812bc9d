/*
 * Declares the log editor window, a FormWindow named "Form12" with a fixed caption.
 */
#pragma once

#include "app/FormWindow.h"

// `TForm12`: the log editor.
class TForm12 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm12(AppContext &context)
        : FormWindow(context, QStringLiteral("Form12"), QStringLiteral("Редактор логов"))
    {
    }
};
