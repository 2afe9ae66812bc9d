#pragma once

#include "base/FormWindow.h"

// `TForm13`: the standard clipboard viewer.
class ClipboardViewerWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit ClipboardViewerWindow(AppContext &context)
        : FormWindow(context, QStringLiteral("Form13"), QStringLiteral("Стандартный буфер обмена"))
    {
    }
};
