#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn from shapes alone (no font, no file), so the
// build can render it into the desktop's icon sizes and the running program
// has it even where no icon is installed.
namespace AppIcon {

QImage draw(int size);
// Every size the desktop's icon theme asks for.
QIcon icon();

} // namespace AppIcon
