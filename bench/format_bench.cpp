// Replace-all of a frequent word and bold over the whole text, in a 20 MB
// document shown in the editor as the program shows it. Target: each under
// a second, as one undo step. bench/run_format_bench.sh builds and runs it.

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "documents/Document.h"
#include "editing/FormatCommands.h"
#include "editing/SearchCommands.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "support/TempProgramFolder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kSize = 20'000'000;

// About 20 million characters in lines of about 70, with "письмо" as one
// word in eleven: some 290,000 occurrences.
QString letters()
{
    const QString line = QStringLiteral("Пишу тебе письмо из деревни, где идёт снег и стоит тишина. Письмо второе\n");
    QString text;
    text.reserve(kSize + line.size());
    while (text.size() < kSize)
        text += line;
    return text;
}

// One window with the program's editor holding the text, shown.
struct Editor
{
    TempProgramFolder folder;
    QtPlatform services;
    AppContext context{folder.root(), services.platform(), QStringList()};
    QWidget window;
    Document document{&window};
    CommandRegistry registry{&window};

    Editor()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(document.richEdit());
        window.resize(800, 600);
        window.show();
        document.replaceWithPlainText(letters());
        QApplication::processEvents();
    }
    QTextEdit &edit() { return *document.richEdit(); }
};

void BM_ReplaceAllFrequentWord(benchmark::State &state)
{
    Editor editor;
    SearchCommands search(editor.registry, editor.edit(), editor.services.platform().dialogs);
    FindOptions options;
    options.text = QStringLiteral("письмо");
    options.replacement = QStringLiteral("послание");
    options.wholeWord = true;
    for (auto _ : state) {
        search.replaceAll(options);
        QApplication::processEvents();
        state.PauseTiming();
        const int length = editor.document.plainText().size();
        editor.edit().undo();
        QApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_ReplaceAllFrequentWord)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_BoldWholeText(benchmark::State &state)
{
    Editor editor;
    FormatCommands format(editor.registry, editor.edit(), editor.context);
    for (auto _ : state) {
        QTextCursor all(editor.edit().document());
        all.select(QTextCursor::Document);
        editor.edit().setTextCursor(all);
        format.setBold(true);
        QApplication::processEvents();
        state.PauseTiming();
        editor.edit().undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoldWholeText)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
