// Times the log editor on a large log: showing it (the log loaded into its
// area and painted), "Обновить", "Принять" and the information page, with the
// log kept, and showing it with the log not kept (its snapshot loaded and
// written in its place). Plain timing: each step runs for seconds, once.
// Usage: log_editor_bench [megabytes] (default 50)

#include "base/AppContext.h"
#include "config/IniFile.h"
#include "config/TextCodec.h"
#include "documents/commands/LogEditorWindow.h"
#include "support/TempProgramFolder.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

void writeLog(const QString &path, qint64 bytes)
{
    const QByteArray line =
        TextCodec::toCp1251(u"12.12.2026 в 10:30:15 - Открыт файл: /home/user/Документы/письмо другу номер 42.txt\r\n");
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block;
    for (int k = 0; k < 1000; ++k)
        block += line;
    for (qint64 written = 0; written < bytes; written += block.size())
        file.write(block);
}

double seconds(QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Until the window has been painted and its event queue is empty.
void settle(QWidget &window)
{
    QTest::qWaitForWindowExposed(&window, 60000);
    QCoreApplication::processEvents();
}

void run(const char *label, bool kept, qint64 bytes)
{
    const TempProgramFolder folder;
    const QString root = folder.root();
    writeLog(root + (kept ? QStringLiteral("Temp/Open.log") : QStringLiteral("Temp/Open.lxd")), bytes);
    IniFile(root + QStringLiteral("Settings.ini")).writeBool(QStringLiteral("Form"), QStringLiteral("Log2"), kept);

    QtPlatform services;
    AppContext context(root, services.platform(), {});
    LogEditorWindow editor(context);
    editor.resize(700, 500);

    QElapsedTimer timer;
    timer.start();
    editor.show();
    settle(editor);
    std::printf("%s: showing the editor: %.2f s (%d lines)\n", label, seconds(timer),
                editor.area(LogId::Open)->document()->blockCount() - 1);

    if (kept) {
        timer.restart();
        editor.findChild<QPushButton *>(QStringLiteral("refreshButton2"))->click();
        settle(editor);
        std::printf("%s: \"Обновить\": %.2f s\n", label, seconds(timer));

        timer.restart();
        editor.keeper().toggle(LogId::Open, true); // writes the area to the snapshot
        std::printf("%s: switch toggled (area written to the snapshot): %.2f s\n", label, seconds(timer));

        timer.restart();
        editor.refreshInformation();
        std::printf("%s: information page: %.2f s\n", label, seconds(timer));
    }
    timer.restart();
    editor.close();
    std::printf("%s: closing: %.2f s\n", label, seconds(timer));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50;
    const qint64 bytes = megabytes * 1024 * 1024;
    std::printf("log of %lld MB, platform %s\n", static_cast<long long>(megabytes),
                qPrintable(QGuiApplication::platformName()));
    run("kept log", true, bytes);
    run("log not kept, snapshot", false, bytes);
    return 0;
}
