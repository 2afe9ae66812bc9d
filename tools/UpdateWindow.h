#pragma once

#include "base/FormWindow.h"

// `TForm16`: the update check.
class UpdateWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit UpdateWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form16"), QStringLiteral("Обновление..."))
    {
    }
};
