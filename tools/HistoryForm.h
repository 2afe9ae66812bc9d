/*
 * Declares the version-history form, which only gives FormWindow its form name and caption.
 */
#pragma once

#include "base/FormWindow.h"

// `TForm7`: the version history.
class TForm7 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm7(AppContext &context)
        : FormWindow(context, QStringLiteral("Form7"), QStringLiteral("История версий"))
    {
    }
};
