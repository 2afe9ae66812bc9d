#include "app/Program.h"
#include "app/SessionEnd.h"
#include "base/AppContext.h"
#include "base/IconTheme.h"
#include "ui/ProgramIcon.h"
#include "ui/QtPlatform.h"
#include "ui/QtTranslations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Windows stay hidden while the program runs; only the main window ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    useRussianForQt(&app);
    IconTheme::useDesktopThemeOrFallback();
    // The desktop matches the windows to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.example.lettrix"));
    QApplication::setWindowIcon(programIcon());

    QtPlatform services;
    AppContext context(QApplication::applicationDirPath(), services.platform(), app.arguments().mid(1));
    // Listening before the start-up: the end of the session may come while a
    // large command-line file is still loading.
    SessionEnd sessionEnd;
    Program program(context);
    program.endSessionOn(sessionEnd);
    if (!program.start())
        return 0;
    return program.run();
}
