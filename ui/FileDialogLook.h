#pragma once

class QFileDialog;

// How the program's file dialogs look: sizes and dates in the program's
// locale (Qt's own model uses the system's, English under C or POSIX), and
// columns wide enough for what they hold.
void prepareFileDialogLook(QFileDialog &dialog);
