/*
 * Form window named Form18 with the transliterator's caption; it adds nothing to FormWindow.
 */
#pragma once

#include "base/FormWindow.h"

// `TForm18`: the transliterator.
class TForm18 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm18(AppContext &context)
        : FormWindow(context, QStringLiteral("Form18"), QStringLiteral("Транслитератор"))
    {
    }
};
