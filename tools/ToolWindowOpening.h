#pragma once

#include <QString>

class QDialog;
struct AppContext;

// Opening a tool window from the main window: its log line, the settings
// window's opacity slider, the main window's hint mode, then shown.
namespace ToolWindowOpening {

// Shown beside the main window; the user goes on working in both.
void show(AppContext &context, QDialog *window, const QString &logLine);
// Shown modally; returns when it closes.
void showModal(AppContext &context, QDialog *window, const QString &logLine);

} // namespace ToolWindowOpening
