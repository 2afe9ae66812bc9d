#pragma once

#include <QIcon>

// The program's icon for its windows and its tray icon: the desktop theme's
// text-editor icon, or one drawn here where the theme has none. Never null,
// since a tray icon without a picture is not shown at all and a window
// hidden to the tray would have no way back.
QIcon programIcon();
