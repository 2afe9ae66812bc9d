// What Qt's own text document costs for the large-document figures, with no
// editor, window or code of ours around it: building a 20 MB document from
// its text (what an open cannot go below), replacing its whole text as one
// undo step and rewriting every line of it as one undo step (what a
// whole-text conversion or a replace-all cannot go below). Texts of 20
// million characters in lines of about 70 and of about 130.
// bench/run_qt_floor_bench.sh builds and runs it.

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

QString text(int lineLength)
{
    const QString words =
        QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю. The quick brown fox ");
    QString line;
    while (line.size() < lineLength)
        line += words;
    line.truncate(lineLength - 1);
    line += QLatin1Char('\n');
    QString all;
    all.reserve(20'000'000 + line.size());
    while (all.size() < 20'000'000)
        all += line;
    return all;
}

void BM_BuildDocument(benchmark::State &state)
{
    const QString all = text(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument document;
        document.setUndoRedoEnabled(false);
        QTextCursor(&document).insertText(all);
        benchmark::DoNotOptimize(document.blockCount());
    }
}
BENCHMARK(BM_BuildDocument)->Arg(70)->Arg(130)->Unit(benchmark::kMillisecond)->Iterations(3);

// Times `edit` on a fresh document holding the text of lines of
// state.range(0) characters, given that text in capitals; building the
// document and taking it down are not timed.
template <typename Edit> void timeEdit(benchmark::State &state, Edit edit)
{
    const QString all = text(int(state.range(0)));
    const QString upper = all.toUpper();
    std::optional<QTextDocument> document;
    for (auto _ : state) {
        state.PauseTiming();
        document.reset();
        document.emplace();
        QTextCursor(&*document).insertText(all);
        state.ResumeTiming();
        QTextCursor cursor(&*document);
        cursor.beginEditBlock();
        edit(cursor, upper);
        cursor.endEditBlock();
    }
}

void BM_ReplaceWholeText(benchmark::State &state)
{
    timeEdit(state, [](QTextCursor &cursor, const QString &upper) {
        cursor.select(QTextCursor::Document);
        cursor.insertText(upper);
    });
}
BENCHMARK(BM_ReplaceWholeText)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RewriteEveryLine(benchmark::State &state)
{
    timeEdit(state, [](QTextCursor &cursor, const QString &upper) {
        const QTextCharFormat format;
        for (qsizetype start = 0; start < upper.size();) {
            const qsizetype end = upper.indexOf(QLatin1Char('\n'), start);
            cursor.setPosition(int(start));
            cursor.setPosition(int(end), QTextCursor::KeepAnchor);
            cursor.insertText(upper.sliced(start, end - start), format);
            start = end + 1;
        }
    });
}
BENCHMARK(BM_RewriteEveryLine)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
