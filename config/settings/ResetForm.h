#pragma once

#include "base/FormWindow.h"

// `TForm4`: the confirmation window of the reset to defaults.
class TForm4 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm4(AppContext &context)
        : FormWindow(context, QStringLiteral("Form4"), QStringLiteral("Внимание!"))
    {
    }
};
