#include "base/AppContext.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/SessionEnd.h"
#include "base/IconTheme.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Windows stay hidden while the program runs; only the main window ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);
    IconTheme::useDesktopThemeOrFallback();

    QtPlatform services;
    AppContext context(QApplication::applicationDirPath(), services.platform(), app.arguments().mid(1));
    Program program(context);
    if (!program.start())
        return 0;
    SessionEnd sessionEnd;
    QObject::connect(&sessionEnd, &SessionEnd::ending, program.forms().form1, &TForm1::endSession);
    const int code = QApplication::exec();
    program.shutdown();
    return code;
}
