#pragma once

class QWidget;

// Pop-up hints (tool tips) of a whole window switched on or off, as the
// other windows follow the main window's hint mode. The hint texts stay set
// either way; only their showing is held back. Covers the widgets the window
// has when this is called.
void setPopUpHints(QWidget *window, bool on);
// True unless switched off.
bool popUpHints(const QWidget *window);
