#pragma once

#include "base/FormWindow.h"

// `TForm14`: the tip of the day.
class TipWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit TipWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form14"), QStringLiteral("Подсказка дня..."))
    {
    }
};
