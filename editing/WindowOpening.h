#pragma once

#include <QString>

class QDialog;
struct AppContext;

namespace EditingWindows {

// A window of the Edit and Utilities menus opened beside the main window:
// its line in the main log, the settings window's opacity, the main
// window's hint mode, then shown without blocking the main window.
void open(AppContext &context, QDialog *window, const QString &logLine);

} // namespace EditingWindows
