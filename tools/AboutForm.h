/*
 * The about box: a FormWindow given its form name and window title.
 */
#pragma once

#include "base/FormWindow.h"

// `TForm2`: the about box.
class TForm2 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm2(AppContext &context)
        : FormWindow(context, QStringLiteral("Form2"), QStringLiteral("О программе..."))
    {
    }
};
