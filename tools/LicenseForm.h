/*
 * A window with the object name Form6 and the caption «Лицензия».
 */
#pragma once

#include "base/FormWindow.h"

// `TForm6`: the licence-agreement text.
class TForm6 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm6(AppContext &context)
        : FormWindow(context, QStringLiteral("Form6"), QStringLiteral("Лицензия"))
    {
    }
};
