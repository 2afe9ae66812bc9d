/*
 * Builds a deterministic RTF text of a given size from a fixed word list and tables of control
 * words, then times reading it into a QTextDocument with and without undo, its parsing and
 * document-building halves apart, writing it back, and loading 20 MB of plain Windows-1251 text.
 * The 10 MB RTF is generated once and shared by every benchmark through a function-local static.
 * main looks at the arguments first: --generate writes a file and returns before any Qt
 * application exists, --read times one load under the offscreen platform, and anything else goes
 * to the benchmark library.
 */
#include "config/TextCodec.h"
#include "documents/FileIo.h"
#include "documents/rtf/RtfDocumentBuilder.h"
#include "documents/rtf/RtfParser.h"
#include "documents/rtf/RtfReader.h"
#include "documents/rtf/RtfWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

// RTF and plain-text loading speed. Besides the benchmarks, two modes serve
// bench/run_rtf_bench.sh, which compares the reader with unrtf on one file:
//   rtf_bench --generate=FILE [--megabytes=N]   writes the benchmark's RTF
//   rtf_bench --read=FILE                       loads FILE into a document and
//                                               prints how long that took (ms)

namespace {

// Deterministic, so every run and the script measure the same document.
class Lcg
{
public:
    // One linear congruential step, wrapping modulo 2^32 in quint32 arithmetic; the low 8 bits,
    // whose period is short, are shifted out before reducing. The result lies in [0, bound), so
    // bound must be nonzero: next(16) gives 0 to 15.
    quint32 next(quint32 bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) % bound;
    }

private:
    // A fixed seed: every new Lcg yields the same sequence, so both generators give the same bytes
    // on every call.
    quint32 m_state = 20261212u;
};

// UTF-8 literals, converted to Windows-1251 wherever they are used.
const char *const kWords[] = {
    "документ",   "редактор", "строка",       "абзац",     "шрифт",     "текст",  "файл",      "сохранение",
    "ёлка",       "съёмка",   "подчёркнутый", "Заявление", "директору", "отпуск", "декабря",   "включительно",
    "приложения", "график",   "служебная",    "записка",   "подпись",   "итого",  "и",         "в",
    "на",         "с",        "по",           "2026",      "№",         "—",      "«кавычки»", "Lettrix",
    "RTF",
};

// A word as rich edit writes it: Windows-1251 bytes above ASCII as \'hh.
QByteArray rtfWord(const char *utf8)
{
    // Lowercase hex digits: byte 0xE4 becomes \'e4, with kHex[0xE] and then kHex[0x4].
    static const char kHex[] = "0123456789abcdef";
    QByteArray out;
    for (char c : TextCodec::toCp1251(QString::fromUtf8(utf8))) {
        const uchar b = uchar(c);
        if (b < 0x80) {
            out += c;
        } else {
            out += "\\'";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

QByteArray generateRtf(qsizetype bytes)
{
    // Each word is encoded once here, not at every use inside the loop.
    std::vector<QByteArray> words;
    for (const char *w : kWords)
        words.push_back(rtfWord(w));
    // Formatting switches dropped between words; \cf1 refers to the one colour-table entry given
    // in the header.
    static const char *const kToggles[] = {"\\b ",   "\\b0 ",   "\\i ",    "\\i0 ", "\\ul ", "\\ulnone ", "\\cf1 ",
                                           "\\cf0 ", "\\fs28 ", "\\fs20 ", "\\f1 ", "\\f0 ", "\\strike ", "\\strike0 "};
    static const char *const kExtras[] = {"\\u960?",      "\\emdash ", "\\line ", "\\tab ",
                                          "\\ldblquote ", "\\u8364?",  "\\~"};
    static const char *const kParagraphs[] = {"\\pard ", "\\pard\\qj\\fi567 ", "\\pard\\qc ", "\\pard\\qr ",
                                              "\\pard\\li720\\ri360 "};
    Lcg random;
    QByteArray out;
    out.reserve(bytes + 4096);
    // Header: code page 1251, three fonts, and a colour table whose index 0 is empty and index 1
    // has an RGB value.
    out += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}"
           "{\\f1\\froman\\fcharset204 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
           "{\\colortbl ;\\red192\\green0\\blue0;}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    // The check comes only between paragraphs, so the output overshoots `bytes` by up to one
    // paragraph, plus the closing brace.
    while (out.size() < bytes) {
        // About one paragraph in eight is a bulleted list item; the rest take one of the five
        // paragraph formats.
        if (random.next(8) == 0)
            out += "\\pard{\\pntext\\f2\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li720 ";
        else
            out += kParagraphs[random.next(std::size(kParagraphs))];
        // 40 to 119 words a paragraph.
        const quint32 count = 40 + random.next(80);
        for (quint32 i = 0; i < count; ++i) {
            // Out of 16: roll 0 puts a toggle and roll 1 an extra before a plain word, roll 2
            // wraps the word in an italic group, and every other roll gives a plain word. So every
            // toggle or extra is followed by a word.
            const quint32 roll = random.next(16);
            if (roll == 0)
                out += kToggles[random.next(std::size(kToggles))];
            else if (roll == 1)
                out += kExtras[random.next(std::size(kExtras))];
            if (roll == 2) {
                out += "{\\i ";
                out += words[random.next(quint32(words.size()))];
                out += '}';
            } else {
                out += words[random.next(quint32(words.size()))];
            }
            out += ' ';
        }
        out += "\\par\r\n";
    }
    // Closes the group opened by {\rtf1.
    out += "}\r\n";
    return out;
}

// Windows-1251 lines of about 70 characters, CR LF, like a saved text file.
QByteArray generatePlainText(qsizetype bytes)
{
    Lcg random;
    QByteArray out;
    out.reserve(bytes + 256);
    qsizetype lineStart = 0;
    while (out.size() < bytes) {
        out += TextCodec::toCp1251(QString::fromUtf8(kWords[random.next(std::size(kWords))]));
        // A line breaks at the first word that takes it past 70 bytes, which is 70 characters in
        // one-byte Windows-1251, so lines run a little over 70. The last line has no CR LF.
        if (out.size() - lineStart > 70) {
            out += "\r\n";
            lineStart = out.size();
        } else {
            out += ' ';
        }
    }
    return out;
}

const QByteArray &rtf10MB()
{
    // 10 << 20 is 10,485,760 bytes, built on the first call. Each benchmark calls this before its
    // loop, so generation is never timed.
    static const QByteArray data = generateRtf(10 << 20);
    return data;
}

void BM_ReadRtf(benchmark::State &state)
{
    const QByteArray &rtf = rtf10MB();
    for (auto _ : state) {
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        QTextCursor cursor(&doc);
        readRtf(rtf, cursor);
        // Reading the character count keeps the document's construction from being optimised away.
        benchmark::DoNotOptimize(doc.characterCount());
    }
    // Throughput is counted in bytes of RTF input.
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
// Wall time rather than CPU time.
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading as the editor does it: one undo step kept.
void BM_ReadRtfWithUndo(benchmark::State &state)
{
    const QByteArray &rtf = rtf10MB();
    for (auto _ : state) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        readRtf(rtf, cursor);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtfWithUndo)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reader's two halves apart: parsing alone, and building the document
// from what was parsed (Qt's text document, one insertion a run), which no
// parser speed can take below.
void BM_ParseRtfOnly(benchmark::State &state)
{
    const QByteArray &rtf = rtf10MB();
    for (auto _ : state) {
        size_t pieces = 0;
        // Batches are counted and then dropped, so storing them is not part of the parse cost.
        parseRtf(rtf, [&pieces](RtfBatch &&batch) { pieces += batch.pieces.size(); });
        benchmark::DoNotOptimize(pieces);
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ParseRtfOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildDocumentOnly(benchmark::State &state)
{
    std::vector<RtfBatch> batches;
    // Parsed once outside the loop; each iteration builds from the same batches.
    parseRtf(rtf10MB(), [&batches](RtfBatch &&batch) { batches.push_back(std::move(batch)); });
    size_t runs = 0;
    // The text pieces in the batches, one insertion each, reported as the "runs" counter.
    for (const RtfBatch &batch : batches)
        runs += size_t(std::count_if(batch.pieces.begin(), batch.pieces.end(),
                                     [](const RtfPiece &p) { return p.kind == RtfPiece::Kind::Text; }));
    for (auto _ : state) {
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        QTextCursor cursor(&doc);
        {
            // The inner scope ends the builder's life, destructor included, inside the timed
            // iteration and before the count is read.
            RtfDocumentBuilder builder(cursor);
            for (const RtfBatch &batch : batches)
                builder.add(batch);
        }
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.counters["runs"] = double(runs);
}
BENCHMARK(BM_BuildDocumentOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteRtf(benchmark::State &state)
{
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    QTextCursor cursor(&doc);
    // One document, read once, is written again in every iteration.
    readRtf(rtf10MB(), cursor);
    qsizetype written = 0;
    for (auto _ : state) {
        const QByteArray out = writeRtf(doc);
        // Summed from each output's own size, because the RTF written back differs in length from
        // the input.
        written += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(written);
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadPlainText20MB(benchmark::State &state)
{
    static const QByteArray text = generatePlainText(20 << 20);
    for (auto _ : state) {
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        QTextCursor cursor(&doc);
        // Decoding from Windows-1251 is timed along with the insertion.
        cursor.insertText(TextCodec::fromCp1251(text));
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_LoadPlainText20MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prefix match over argv[1] onwards; the first match wins. With name "--megabytes=", the argument
// "--megabytes=4" yields "4". It returns nullptr when no argument matches.
const char *option(int argc, char **argv, const char *name)
{
    const size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, length) == 0)
            return argv[i] + length;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    if (const char *path = option(argc, argv, "--generate=")) {
        const char *megabytes = option(argc, argv, "--megabytes=");
        // 4 gives 4 << 20 = 4,194,304 bytes. Text that atoi cannot parse gives 0, and then the
        // file holds only the header and the closing brace.
        const qsizetype size = qsizetype(megabytes ? std::atoi(megabytes) : 10) << 20;
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::WriteOnly) || file.write(generateRtf(size)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", path);
            return 1;
        }
        return 0;
    }

    // Set before QGuiApplication is constructed, since the platform plugin is chosen at
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (const char *path = option(argc, argv, "--read=")) {
        // As the editor opens a file: the whole file read, then the RTF read
        // into a new document that keeps no undo step of the load.
        QElapsedTimer timer;
        // Started before the file is read, so the disk read counts in the time printed.
        timer.start();
        QByteArray bytes;
        if (!readWholeFile(QString::fromLocal8Bit(path), bytes).ok)
            return 1;
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        QTextCursor cursor(&doc);
        if (!readRtf(bytes, cursor))
            return 1;
        // Milliseconds with one decimal and nothing else on stdout.
        std::printf("%.1f\n", double(timer.nsecsElapsed()) / 1e6);
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    // Arguments the library does not know end the run with exit status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
