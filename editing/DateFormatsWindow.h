#pragma once

#include "base/FormWindow.h"

// `TForm5`: the date and time formats window.
class DateFormatsWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit DateFormatsWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form5"), QStringLiteral("Форматы..."))
    {
    }
};
