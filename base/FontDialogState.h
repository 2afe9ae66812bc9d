#pragma once

#include <QColor>
#include <QFont>

#include <optional>

// The main window's one font dialog, which "Шрифт..." and the settings
// window's font page both open: the font it shows next and the colour chosen
// beside it (none: the window-text colour).
struct FontDialogState
{
    QFont font;
    std::optional<QColor> colour;
};
