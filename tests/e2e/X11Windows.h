#pragma once

#include <QStringList>

// Titles of the windows on the X display named by $DISPLAY.
QStringList x11WindowTitles();
