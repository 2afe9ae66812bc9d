#pragma once

#include "base/FormWindow.h"

// `TForm2`: the about box.
class AboutWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit AboutWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form2"), QStringLiteral("О программе..."))
    {
    }
};
