#pragma once

#include "base/FormWindow.h"

// `TForm6`: the licence-agreement text.
class LicenseWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit LicenseWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form6"), QStringLiteral("Лицензия"))
    {
    }
};
