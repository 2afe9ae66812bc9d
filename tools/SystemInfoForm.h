/*
 * Declares TForm9, a bare form window named Form9 with the caption "О системе...".
 */
#pragma once

#include "base/FormWindow.h"

// `TForm9`: the system information window.
class TForm9 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm9(AppContext &context)
        : FormWindow(context, QStringLiteral("Form9"), QStringLiteral("О системе..."))
    {
    }
};
