// The longest stall of the window's event loop while a large document is
// saved: a 20 MB plain-text document and an 8 MB formatted one, each loaded
// into the real main window, one character typed, then Ctrl+S and an
// autosave tick. A 1 ms timer runs throughout; the longest gap between two of
// its ticks is the stall (target: under 100 ms). Also the time until each
// command returned, and the 20 MB load directly and through `Memo1`. Usage: save_bench [plain MB] [formatted MB] (20
// and 8).

#include "app/MainWindow.h"
#include "app/Program.h"
#include "base/AppContext.h"
#include "config/TextCodec.h"
#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "documents/rtf/RtfWriter.h"
#include "support/TempProgramFolder.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QByteArray plainText(qint64 bytes)
{
    const QByteArray line = TextCodec::toCp1251(u"Строка письма номер 0000000, немного текста\u00a0и ещё.\r\n");
    QByteArray out;
    out.reserve(bytes + line.size());
    while (out.size() < bytes)
        out += line;
    return out;
}

// About `characters` characters in paragraphs of mixed runs (bold, italic, colour, size), as a letter has them.
QByteArray formattedRtf(qint64 characters)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    const QString words = QStringLiteral("Уважаемый коллега, пишу вам по поводу нашей встречи ");
    qint64 written = 0;
    for (int k = 0; written < characters; ++k) {
        QTextCharFormat format;
        format.setFontWeight(k % 3 == 0 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(k % 5 == 0);
        format.setForeground(QColor::fromHsv((k * 37) % 360, 200, 150));
        format.setFontPointSize(10 + k % 4);
        cursor.insertText(words, format);
        written += words.size();
        if (k % 8 == 7)
            cursor.insertBlock();
    }
    return writeRtf(doc);
}

// The longest gap between ticks of a 1 ms timer while `action` runs inside
// the event loop.
struct Measure
{
    double stallMs;
    double actionMs;
};

Measure measure(const std::function<void()> &action)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    double actionMs = 0;
    QEventLoop loop;
    QTimer::singleShot(50, [&] {
        QElapsedTimer timer;
        timer.start();
        action();
        actionMs = double(timer.nsecsElapsed()) / 1e6;
        // Let whatever the action left to the worker finish as well.
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
    });
    QTimer::singleShot(0, [&] {
        last = clock.nsecsElapsed();
        tick.start();
    });
    loop.exec();
    return {double(worst) / 1e6, actionMs};
}

void run(MainWindow &window, const char *label, const QString &file)
{
    DocumentCommands &commands = window.commands();
    Document &document = window.document();
    QElapsedTimer load;
    load.start();
    if (!commands.openFromCommandLine(file, true)) {
        std::printf("%s: cannot open\n", label);
        return;
    }
    std::printf("%s: loaded in %.0f ms (%lld characters)\n", label, double(load.nsecsElapsed()) / 1e6,
                static_cast<long long>(document.richEdit()->document()->characterCount()));
    commands.waitForWorkingCopy();
    document.richEdit()->insertPlainText(QStringLiteral("!"));

    const Measure save = measure([&] { commands.save(); });
    std::printf("%s: Save: longest stall %.1f ms, returned after %.0f ms\n", label, save.stallMs, save.actionMs);

    document.richEdit()->insertPlainText(QStringLiteral("?"));
    QTimer *autoSave = window.timer(2);
    const Measure tick = measure([&] {
        // One tick of the autosave timer, as its period ends.
        QEventLoop wait;
        QMetaObject::Connection once = QObject::connect(autoSave, &QTimer::timeout, &wait, &QEventLoop::quit);
        autoSave->setSingleShot(true);
        autoSave->setInterval(1);
        autoSave->start();
        wait.exec();
        QObject::disconnect(once);
        autoSave->setSingleShot(false);
        autoSave->stop();
    });
    std::printf("%s: autosave tick: longest stall %.1f ms, returned after %.0f ms\n", label, tick.stallMs,
                tick.actionMs);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const qint64 plainMb = argc > 1 ? QByteArray(argv[1]).toLongLong() : 20;
    const qint64 formattedMb = argc > 2 ? QByteArray(argv[2]).toLongLong() : 8;
    const TempProgramFolder folder;
    const QString root = folder.root();
    qputenv("LETTRIX_LOCK_DIR", QFile::encodeName(root));
    writeFile(root + QStringLiteral("plain.txt"), plainText(plainMb * 1024 * 1024));
    // Cyrillic text is written as \'hh: about four bytes of RTF a character.
    writeFile(root + QStringLiteral("formatted.rtf"), formattedRtf(formattedMb * 1024 * 1024 / 4));
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));

    QtPlatform services;
    AppContext context(root, services.platform(), {});
    Program program(context);
    if (!program.start())
        return 1;
    MainWindow &window = *program.forms().main;
    // Loading through Memo1 must cost no more than loading directly.
    for (const bool directly : {true, false}) {
        QElapsedTimer load;
        load.start();
        window.commands().openFromCommandLine(root + QStringLiteral("plain.txt"), directly);
        std::printf("plain text: loaded %s in %.0f ms\n", directly ? "directly" : "through Memo1",
                    double(load.nsecsElapsed()) / 1e6);
        window.commands().waitForWorkingCopy();
    }
    run(window, "plain text", root + QStringLiteral("plain.txt"));
    run(window, "formatted", root + QStringLiteral("formatted.rtf"));
    window.document().setModified(false);
    program.shutdown();
    return 0;
}
