#pragma once

#include <QIcon>
#include <QImage>

// The program's icon for its windows and its tray icon: the one installed
// in the desktop's icon theme as "lettrix", or the same picture drawn here
// where none is installed. Never null, since a tray icon without a picture
// is not shown at all and a window hidden to the tray would have no way back.
QIcon programIcon();

// The picture, drawn from shapes alone (no font, no file), so that the build
// can render it into the icon theme's sizes.
QImage drawProgramIcon(int size);
