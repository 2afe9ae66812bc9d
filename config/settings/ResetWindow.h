#pragma once

#include "base/FormWindow.h"

// `TForm4`: the confirmation window of the reset to defaults.
class ResetWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit ResetWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form4"), QStringLiteral("Внимание!"))
    {
    }
};
