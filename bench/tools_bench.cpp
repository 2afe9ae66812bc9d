// Transliterating a 5 MB Russian text: the table alone
// (BM_TransliterateText) and the transliterator's "Перевод" from its input
// pane into its output pane (BM_TranslateInWindow). Target: well under a
// second. Also what each tool window costs the start-up, where it is created
// (BM_Create*). bench/run_tools_bench.sh builds and runs it.

#include "base/AppContext.h"
#include "tools/AboutWindow.h"
#include "tools/CalculatorWindow.h"
#include "tools/HistoryWindow.h"
#include "tools/KeyboardWindow.h"
#include "tools/LicenseWindow.h"
#include "tools/SystemInfoWindow.h"
#include "tools/TipWindow.h"
#include "tools/Transliteration.h"
#include "tools/TransliteratorWindow.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "support/TempProgramFolder.h"

#include <benchmark/benchmark.h>

namespace {

// About 5 MB (5 million characters) of letters, digits, punctuation and
// line ends, in lines of about 70 characters.
QString russianText()
{
    const QString line = QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю. № 5, 2026 год.\n");
    QString text;
    text.reserve(5'000'000 + line.size());
    while (text.size() < 5'000'000)
        text += line;
    return text;
}

void BM_TransliterateText(benchmark::State &state)
{
    const QString text = russianText();
    for (auto _ : state)
        benchmark::DoNotOptimize(transliterateText(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_TransliterateText)->Unit(benchmark::kMillisecond);

void BM_TranslateInWindow(benchmark::State &state)
{
    TempProgramFolder folder;
    QtPlatform services;
    AppContext context(folder.root(), services.platform(), QStringList());
    TransliteratorWindow window(context);
    window.input()->setPlainText(russianText());
    for (auto _ : state) {
        window.translate();
        benchmark::DoNotOptimize(window.output()->document()->blockCount());
    }
}
BENCHMARK(BM_TranslateInWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

template <typename Window> void BM_Create(benchmark::State &state)
{
    TempProgramFolder folder;
    QtPlatform services;
    AppContext context(folder.root(), services.platform(), QStringList());
    for (auto _ : state) {
        Window window(context);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_Create<TransliteratorWindow>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create<CalculatorWindow>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create<KeyboardWindow>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create<TipWindow>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create<AboutWindow>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create<SystemInfoWindow>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create<HistoryWindow>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create<LicenseWindow>)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
