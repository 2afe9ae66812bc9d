// The six text conversions of the Edit menu over the whole text of a 20 MB
// document (20 million characters of Russian text in lines of about 70):
// the conversion alone (BM_Convert/...) and the whole command as the user
// runs it with nothing selected and "Да" to the question: the text read
// from the editor, converted and put back as one undo step
// (BM_ConvertDocument/...). Target: each under 0.5 s.
// bench/run_conversions_bench.sh builds and runs it.

#include "documents/Document.h"
#include "editing/SelectionOrWhole.h"
#include "editing/TextConversions.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QTextEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

QString russianText()
{
    const QString line = QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю. № 5, 2026 год.\n");
    QString text;
    text.reserve(20'000'000 + line.size());
    while (text.size() < 20'000'000)
        text += line;
    return text;
}

const QString &documentText()
{
    static const QString text = russianText();
    return text;
}

using Conversion = SelectionOrWhole::Conversion;

// Each conversion, given a text it changes: UTF-8 is decoded from what
// the encoding made.
struct Case
{
    const char *name;
    Conversion convert;
    QString input;
};

std::vector<Case> cases()
{
    auto plain = [](QString (*f)(QStringView)) {
        return Conversion([f](QStringView text) { return std::optional<QString>(f(text)); });
    };
    const QString &text = documentText();
    return {
        {"ЗАГЛАВНЫМИ", plain(&TextConversions::toUpperCase), text},
        {"строчными", plain(&TextConversions::toLowerCase), text},
        {"ANSI в Oem", plain(&TextConversions::ansiToOem), text},
        {"Oem в ANSI", plain(&TextConversions::oemToAnsi), TextConversions::ansiToOem(text)},
        {"ANSI в UTF-8", plain(&TextConversions::ansiToUtf8), text},
        {"UTF-8 в ANSI", Conversion(&TextConversions::utf8ToAnsi), TextConversions::ansiToUtf8(text)},
    };
}

void BM_Convert(benchmark::State &state, const Case &c)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(c.convert(c.input));
    state.SetBytesProcessed(state.iterations() * c.input.size());
}

// Says "Да" to the question of the whole text.
class YesDialogs final : public Dialogs
{
public:
    MessageAnswer message(MessageKind, const QString &, MessageButtons) override { return MessageAnswer::Yes; }
    FileDialogResult openFile(const FileDialogRequest &) override { return {}; }
    FileDialogResult saveFile(const FileDialogRequest &) override { return {}; }
    std::optional<QFont> chooseFont(const QFont &) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor &) override { return std::nullopt; }
    bool setUpPrinter(QPrinter &, PrintDialogKind) override { return false; }
    int execModal(QDialog &) override { return 0; }
    void showFind(bool, const FindOptions &, FindHandler) override {}
};

void BM_ConvertDocument(benchmark::State &state, const Case &c)
{
    QWidget window;
    Document document(&window);
    YesDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        document.setPlainText(c.input);
        state.ResumeTiming();
        SelectionOrWhole::rewrite(document, dialogs, c.convert);
        benchmark::DoNotOptimize(document.richEdit()->document()->characterCount());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    static const std::vector<Case> all = cases();
    for (const Case &c : all) {
        benchmark::RegisterBenchmark((std::string("BM_Convert/") + c.name).c_str(), BM_Convert, c)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_ConvertDocument/") + c.name).c_str(), BM_ConvertDocument, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
