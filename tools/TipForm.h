#pragma once

#include "base/FormWindow.h"

// `TForm14`: the tip of the day.
class TForm14 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm14(AppContext &context)
        : FormWindow(context, QStringLiteral("Form14"), QStringLiteral("Подсказка дня..."))
    {
    }
};
