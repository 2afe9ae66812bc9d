#pragma once

#include "base/FormWindow.h"

// `TForm18`: the transliterator.
class TransliteratorWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit TransliteratorWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form18"), QStringLiteral("Транслитератор"))
    {
    }
};
