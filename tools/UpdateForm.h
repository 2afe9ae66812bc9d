/*
 * Form window named Form16 with the update caption; it adds nothing to FormWindow.
 */
#pragma once

#include "base/FormWindow.h"

// `TForm16`: the update check.
class TForm16 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm16(AppContext &context)
        : FormWindow(context, QStringLiteral("Form16"), QStringLiteral("Обновление..."))
    {
    }
};
