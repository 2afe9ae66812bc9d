#pragma once

#include "base/FormWindow.h"

// `TForm5`: the date and time formats window.
class TForm5 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm5(AppContext &context)
        : FormWindow(context, QStringLiteral("Form5"), QStringLiteral("Форматы..."))
    {
    }
};
