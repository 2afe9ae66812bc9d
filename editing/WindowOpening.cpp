/*
 * Logs the opening, applies the window opacity and hint mode only when settings and the main
 * window exist, then shows the window without blocking and brings it to the front.
 */
#include "editing/WindowOpening.h"

#include "base/AppContext.h"
#include "base/LiveOptions.h"
#include "base/MainWindowControls.h"
#include "ui/PopUpHints.h"
#include "ui/WindowLook.h"

#include <QDialog>

namespace EditingWindows {

void open(AppContext &context, QDialog *window, const QString &logLine)
{
    context.log.appendLogLine(logLine);
    if (LiveOptions *options = context.options)
        setWindowAlpha(window, options->transparency());
    if (MainWindowControls *main = context.mainWindow)
        setPopUpHints(window, main->popUpHints());
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace EditingWindows
