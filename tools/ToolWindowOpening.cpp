/*
 * Opens a tool window from the main window. prepare logs the given line and, when the options and
 * main window exist, applies their transparency and pop-up hint mode. show then displays the
 * window non-modally and brings it forward, while showModal runs it through the platform dialogs.
 */
#include "tools/ToolWindowOpening.h"

#include "base/AppContext.h"
#include "base/LiveOptions.h"
#include "base/MainWindowControls.h"
#include "ui/PopUpHints.h"
#include "ui/WindowLook.h"

#include <QDialog>

namespace ToolWindowOpening {

namespace {

void prepare(AppContext &context, QDialog *window, const QString &logLine)
{
    context.log.appendLogLine(logLine);
    if (LiveOptions *options = context.options)
        setWindowAlpha(window, options->transparency());
    if (MainWindowControls *main = context.mainWindow)
        setPopUpHints(window, main->popUpHints());
}

} // namespace

void show(AppContext &context, QDialog *window, const QString &logLine)
{
    prepare(context, window, logLine);
    window->show();
    window->raise();
    window->activateWindow();
}

void showModal(AppContext &context, QDialog *window, const QString &logLine)
{
    prepare(context, window, logLine);
    context.platform.dialogs.execModal(*window);
}

} // namespace ToolWindowOpening
