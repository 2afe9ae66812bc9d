#pragma once

#include "base/FormWindow.h"

// `TForm9`: the system information window.
class SystemInfoWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit SystemInfoWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form9"), QStringLiteral("О системе..."))
    {
    }
};
