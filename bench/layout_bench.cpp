// The editor with large documents, under the offscreen platform: opening a
// 20 MB text until its first frame is painted, jumping to its end and back,
// dragging the scroll bar to places all over it, a keystroke at its end
// painted, and the same for a 30 MB text without a line break and for a text
// of 10 MB lines. Each step is timed up to a synchronous repaint of the
// editor's viewport. Targets: a jump or a drag repainted within 100 ms, a
// keystroke within 16 ms. The keystroke at the end of the 20 MB text is also
// timed in the real main window, with every feature that follows the editor.
// bench/run_layout_bench.sh builds and runs it.

#include "app/MainWindow.h"
#include "app/Program.h"
#include "base/AppContext.h"
#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "support/TempProgramFolder.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

enum class Kind { Lines, OneLine, LongLines };

QByteArray text(Kind kind)
{
    QByteArray line = QByteArray("Съешь же ещё этих мягких французских булок, да выпей чаю. 0123456789");
    QByteArray out;
    switch (kind) {
    case Kind::Lines:
        line += "\r\n";
        out.reserve(20 * 1024 * 1024 + line.size());
        while (out.size() < 20 * 1024 * 1024)
            out += line;
        break;
    case Kind::OneLine:
        line += ' ';
        out.reserve(30 * 1024 * 1024 + line.size());
        while (out.size() < 30 * 1024 * 1024)
            out += line;
        break;
    case Kind::LongLines: {
        QByteArray tenMegabytes;
        line += ' ';
        while (tenMegabytes.size() < 10 * 1024 * 1024)
            tenMegabytes += line;
        for (int i = 0; i < 3; ++i)
            out += tenMegabytes + "\r\n";
        break;
    }
    }
    return out;
}

// A shown editor with the document of `kind` loaded into it.
struct Editor
{
    explicit Editor(Kind kind)
    {
        window.resize(1000, 800);
        document = new Document(&window);
        document->richEdit()->setGeometry(0, 0, 1000, 800);
        window.show();
        QApplication::processEvents();
        path = dir.filePath(QStringLiteral("large.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text(kind));
    }
    void open()
    {
        document->loadDirect(path);
        repaint();
    }
    void repaint()
    {
        QApplication::processEvents();
        document->richEdit()->viewport()->repaint();
    }
    QScrollBar *bar() const { return document->richEdit()->verticalScrollBar(); }

    QTemporaryDir dir;
    QString path;
    QWidget window;
    Document *document = nullptr;
};

void openLarge(benchmark::State &state, Kind kind)
{
    Editor editor(kind);
    for (auto _ : state)
        editor.open();
}

void jumpToEndAndBack(benchmark::State &state, Kind kind)
{
    Editor editor(kind);
    editor.open();
    bool end = false;
    for (auto _ : state) {
        end = !end;
        editor.bar()->setValue(end ? editor.bar()->maximum() : 0);
        editor.repaint();
    }
}

void dragScrollBar(benchmark::State &state, Kind kind)
{
    Editor editor(kind);
    editor.open();
    std::mt19937 random(7);
    for (auto _ : state) {
        editor.bar()->setSliderPosition(int(random() % unsigned(editor.bar()->maximum() + 1)));
        editor.repaint();
    }
}

void keystrokeAtEnd(benchmark::State &state, Kind kind)
{
    Editor editor(kind);
    editor.open();
    QTextEdit *edit = editor.document->richEdit();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    editor.repaint();
    for (auto _ : state) {
        QTest::keyClick(edit, Qt::Key_A);
        edit->viewport()->repaint();
    }
}

void keystrokeAtStart(benchmark::State &state, Kind kind)
{
    Editor editor(kind);
    editor.open();
    QTextEdit *edit = editor.document->richEdit();
    for (auto _ : state) {
        QTest::keyClick(edit, Qt::Key_A);
        edit->viewport()->repaint();
    }
}

void keystrokeAtEndInMainWindow(benchmark::State &state)
{
    const TempProgramFolder folder;
    const QString root = folder.root();
    qputenv("LETTRIX_LOCK_DIR", QFile::encodeName(root));
    const QString path = root + QStringLiteral("large.txt");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text(Kind::Lines));
    file.close();
    QtPlatform services;
    AppContext context(root, services.platform(), {});
    Program program(context);
    if (!program.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    MainWindow &window = *program.forms().main;
    window.commands().openFromCommandLine(path, true);
    window.commands().waitForWorkingCopy();
    QTextEdit *edit = window.document().richEdit();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(edit, Qt::Key_A);
        QApplication::processEvents();
        edit->viewport()->repaint();
    }
    window.document().setModified(false);
    program.shutdown();
}

} // namespace

BENCHMARK(keystrokeAtEndInMainWindow)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(openLarge, lines20MB, Kind::Lines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(jumpToEndAndBack, lines20MB, Kind::Lines)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(dragScrollBar, lines20MB, Kind::Lines)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(keystrokeAtEnd, lines20MB, Kind::Lines)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(openLarge, oneLine30MB, Kind::OneLine)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(jumpToEndAndBack, oneLine30MB, Kind::OneLine)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(dragScrollBar, oneLine30MB, Kind::OneLine)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(keystrokeAtEnd, oneLine30MB, Kind::OneLine)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(keystrokeAtStart, oneLine30MB, Kind::OneLine)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(openLarge, lines10MB, Kind::LongLines)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(dragScrollBar, lines10MB, Kind::LongLines)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(keystrokeAtEnd, lines10MB, Kind::LongLines)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
