/*
 * Tests the RTF writer by building small QTextDocuments, writing them with writeRtf,
 * writeRtfSelection, RtfStepWriter or writePlainTextRtf, and checking the expected control words
 * in the output. Most cases also read the bytes back with readRtf and compare text or signature()
 * lines, so writer and reader must agree. Documents start from newDocument's 10-point Arial
 * default, which is the state the expected frame and font table assume. The last tests feed text
 * and take RTF in pieces of varied sizes and require the joined bytes to equal a whole write.
 */
#include "documents/rtf/RtfWriter.h"
#include "rtf_test_util.h"

#include <QTextDocument>
#include <QTextList>

#include <utility>

#include <gtest/gtest.h>

using namespace rtftest;

namespace {

QString u8(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Builds a run format naming one family, a size and an RTF charset number; the charset rides in
// RtfCharsetProperty, which describe() prints as "cs" plus the number, so it is compared after a
// round trip.
QTextCharFormat font(const char *family, double points, int charset)
{
    QTextCharFormat f;
    f.setFontFamilies({QString::fromLatin1(family)});
    f.setFontPointSize(points);
    f.setProperty(RtfCharsetProperty, charset);
    return f;
}

// A document whose default font is 10-point Arial, like a rich-edit control's.
std::unique_ptr<QTextDocument> newDocument()
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    return doc;
}

// An empty format merges with the default font, so the text is written as the default 10-point
// Arial run.
std::unique_ptr<QTextDocument> documentWithText(const QString &text, const QTextCharFormat &format = {})
{
    auto doc = newDocument();
    QTextCursor cursor(doc.get());
    cursor.insertText(text, format);
    return doc;
}

// Every byte must be below 0x80: characters outside the font's code page have to come out as
// escapes, never as raw bytes.
bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

TEST(RtfWriterTest, WritesTheRichEditFrame)
{
    // With no charset property on any run, the default font is listed as charset 204 under code
    // page 1251.
    const QByteArray rtf = writeRtf(*documentWithText(QStringLiteral("x")));
    EXPECT_TRUE(
        rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}"))
        << rtf.toStdString();
    // Sizes are written in half-points, so the 10-point default becomes \fs20.
    EXPECT_TRUE(rtf.contains("\\viewkind4\\uc1\\pard\\f0\\fs20 x\\par\r\n}")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains("colortbl")) << "no colours, no colour table";
}

TEST(RtfWriterTest, EncodesCharacters)
{
    struct Case
    {
        const char *name;
        const char *text; // UTF-8
        QTextCharFormat format;
        const char *rtf;
    };
    const Case cases[] = {
        {"Cyrillic as Windows-1251 bytes", "Привет", {}, R"(\'cf\'f0\'e8\'e2\'e5\'f2)"},
        {"reserved characters escaped", R"(a\b{c})", {}, R"(a\\b\{c\})"},
        {"euro and numero are in Windows-1251", "€№", {}, R"(\'88\'b9)"},
        {"other characters as \\u", "π", {}, R"(\u960?)"},
        {"above 32767 as a negative \\u", "\uF020", {}, R"(\u-4064?)"},
        {"outside the BMP as a surrogate pair", "\U0001F600", {}, R"(\u-10179?\u-8704?)"},
        {"1251's unassigned 0x98 as \\u", "\u0098", {}, R"(\u152?)"},
        {"tab", "a\tb", {}, R"(a\tab b)"},
        {"line break", "a\u2028b", {}, R"(a\line b)"},
        {"no-break space", "a\u00A0b", {}, R"(a\'a0b)"},
        {"control character as \\u", "x\u0001", {}, R"(x\u1?)"},
        {"Western font: Windows-1252 bytes", "café", font("Arial", 10, 0), R"(caf\'e9)"},
        {"Western font: Cyrillic as \\u", "Я", font("Arial", 10, 0), R"(\u1071?)"},
        {"Greek font: Windows-1253 bytes", "α", font("Arial", 10, 161), R"(\'e1)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray rtf = writeRtf(*documentWithText(u8(c.text), c.format));
        EXPECT_TRUE(rtf.contains(c.rtf)) << rtf.toStdString();
        EXPECT_TRUE(isAscii(rtf));
        // The text is compared through str(), so a mismatch prints readable UTF-8 rather than code
        // units.
        EXPECT_EQ(str(plainText(*load(rtf))), c.text);
    }
}

TEST(RtfWriterTest, WritesCharacterAttributesAsChanges)
{
    auto doc = newDocument();
    QTextCursor cursor(doc.get());
    // Captureless lambdas convert to the function pointer, so each run's format carries exactly
    // one attribute on top of the defaults.
    auto with = [](void (*set)(QTextCharFormat &)) {
        QTextCharFormat f;
        set(f);
        return f;
    };
    cursor.insertText(QStringLiteral("a"));
    cursor.insertText(QStringLiteral("b"), with([](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); }));
    cursor.insertText(QStringLiteral("c"), with([](QTextCharFormat &f) { f.setFontItalic(true); }));
    cursor.insertText(QStringLiteral("d"), with([](QTextCharFormat &f) { f.setFontUnderline(true); }));
    cursor.insertText(QStringLiteral("e"), with([](QTextCharFormat &f) { f.setFontStrikeOut(true); }));
    cursor.insertText(QStringLiteral("f"), with([](QTextCharFormat &f) { f.setForeground(QColor(255, 0, 0)); }));
    cursor.insertText(QStringLiteral("g"), with([](QTextCharFormat &f) { f.setFontPointSize(14); }));
    cursor.insertText(QStringLiteral("h"), font("Times New Roman", 10, 204));
    cursor.insertText(QStringLiteral("i"), with([](QTextCharFormat &f) { f.setBackground(QColor(255, 255, 0)); }));
    cursor.insertText(QStringLiteral("j"), font("Courier New", 10, 0));
    QTextCharFormat fixed = font("Courier New", 10, 0);
    fixed.setFontFixedPitch(true);
    cursor.insertText(QStringLiteral("k"), fixed);

    const QByteArray rtf = writeRtf(*doc);
    // Fonts are numbered in order of first use; the two Courier New entries differ only because
    // the fixed-pitch one gets \fmodern\fprq1, so both must stay distinct.
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}{\\f1\\fnil\\fcharset204 Times New Roman;}"
                             "{\\f2\\fnil\\fcharset0 Courier New;}{\\f3\\fmodern\\fprq1\\fcharset0 Courier New;}}"))
        << rtf.toStdString();
    // The empty entry before the first ';' is index 0, so red is \cf1 and yellow is \highlight2.
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}")) << rtf.toStdString();
    // Each run has only its own attribute, so the output turns the previous one off before turning
    // the next on (\b0 before \i, \cf0 with \fs28). Run h's 10-point font brings \fs20 back.
    EXPECT_TRUE(rtf.contains("\\pard\\f0\\fs20 a\\b b\\b0\\i c\\i0\\ul d\\ulnone\\strike e\\strike0\\cf1 f"
                             "\\fs28\\cf0 g\\f1\\fs20 h\\f0\\highlight2 i\\f2\\highlight0 j\\f3 k\\par"))
        << rtf.toStdString();
}

TEST(RtfWriterTest, WritesParagraphAttributes)
{
    auto doc = newDocument();
    QTextCursor cursor(doc.get());
    auto paragraph = [&](const char *text, Qt::Alignment align, qreal first, qreal left, qreal right) {
        QTextBlockFormat f;
        f.setAlignment(align);
        f.setTextIndent(first);
        f.setLeftMargin(left);
        f.setRightMargin(right);
        // The first paragraph reuses the document's initial empty block; later ones insert a new
        // block first.
        if (cursor.position() > 0)
            cursor.insertBlock();
        cursor.setBlockFormat(f);
        cursor.insertText(QString::fromLatin1(text));
    };
    paragraph("left", Qt::AlignLeft, 0, 0, 0);
    paragraph("centre", Qt::AlignHCenter, 0, 0, 0);
    paragraph("right", Qt::AlignRight, 0, 0, 0);
    // Margins become twips at 15 per unit: indent 20 is \fi300, left 30 is \li450, right 10 is
    // \ri150, and for the hanging paragraph -24 and 48 give \fi-360 and \li720.
    paragraph("justified", Qt::AlignJustify, 20, 30, 10);
    paragraph("same again", Qt::AlignJustify, 20, 30, 10);
    paragraph("hanging", Qt::AlignLeft, -24, 48, 0);

    const QByteArray rtf = writeRtf(*doc);
    // "same again" has the same format as the paragraph before it, so no \pard or paragraph
    // controls are expected there, only the text.
    EXPECT_TRUE(rtf.contains("\\pard\\f0\\fs20 left\\par\r\n"
                             "\\pard\\qc centre\\par\r\n"
                             "\\pard\\qr right\\par\r\n"
                             "\\pard\\fi300\\li450\\ri150\\qj justified\\par\r\n"
                             "same again\\par\r\n"
                             "\\pard\\fi-360\\li720 hanging\\par\r\n}"))
        << rtf.toStdString();
}

TEST(RtfWriterTest, WritesListsInTheRichEditForm)
{
    auto doc = newDocument();
    QTextCursor cursor(doc.get());
    cursor.insertText(QStringLiteral("one"));
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("two"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("first"));
    cursor.createList(QTextListFormat::ListDecimal);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("second"));

    const QByteArray rtf = writeRtf(*doc);
    // A disc bullet needs a Symbol font, which gets the next free table number, here f1.
    EXPECT_TRUE(rtf.contains("{\\f1\\fnil\\fcharset2 Symbol;}")) << rtf.toStdString();
    // Only the first item of each list opens with \pard and the \*\pn description; later items
    // repeat just the \pntext label with their own number.
    EXPECT_TRUE(
        rtf.contains("\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"
                     "\\f0\\fs20 one\\par\r\n"
                     "{\\pntext\\f1\\'b7\\tab}two\\par\r\n"
                     "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}"
                     "first\\par\r\n"
                     "{\\pntext\\f0 2.\\tab}second\\par\r\n"))
        << rtf.toStdString();
}

TEST(RtfWriterTest, EmptyDocumentIsOneEmptyParagraph)
{
    auto doc = newDocument();
    const QByteArray rtf = writeRtf(*doc);
    // Even with no text the writer emits one empty paragraph, which reads back as a single empty
    // block.
    EXPECT_TRUE(rtf.endsWith("\\pard\\f0\\fs20\\par\r\n}\r\n")) << rtf.toStdString();
    const auto back = load(rtf);
    EXPECT_EQ(back->blockCount(), 1);
    EXPECT_TRUE(back->isEmpty());
}

// A document with every attribute the editor offers survives a write and a
// read: same text, same runs, same paragraphs.
TEST(RtfWriterTest, RoundTripKeepsEverything)
{
    auto doc = newDocument();
    QTextCursor cursor(doc.get());
    const QTextCharFormat body = font("Arial", 10, 204);
    // Blocks after the first are inserted with the body char format, so empty paragraphs carry it;
    // the first block only takes the paragraph format.
    auto block = [&](Qt::Alignment align, qreal first = 0, qreal left = 0, qreal right = 0) {
        QTextBlockFormat f;
        f.setAlignment(align);
        f.setTextIndent(first);
        f.setLeftMargin(left);
        f.setRightMargin(right);
        if (cursor.position() > 0)
            cursor.insertBlock(f, body);
        else
            cursor.setBlockFormat(f);
    };
    auto run = [&](const char *text, QTextCharFormat f) { cursor.insertText(u8(text), f); };
    auto styled = [&](void (*set)(QTextCharFormat &)) {
        QTextCharFormat f = body;
        set(f);
        return f;
    };

    block(Qt::AlignHCenter);
    QTextCharFormat heading = font("Times New Roman", 16, 204);
    heading.setFontWeight(QFont::Bold);
    run("Заголовок", heading);

    block(Qt::AlignJustify, 20, 30, 10);
    run("Обычный, ", body);
    run("курсив, ", styled([](QTextCharFormat &f) { f.setFontItalic(true); }));
    run("подчёркнутый, ", styled([](QTextCharFormat &f) { f.setFontUnderline(true); }));
    run("зачёркнутый, ", styled([](QTextCharFormat &f) { f.setFontStrikeOut(true); }));
    run("цветной, ", styled([](QTextCharFormat &f) { f.setForeground(QColor(0x12, 0x34, 0x56)); }));
    run("выделенный, ", styled([](QTextCharFormat &f) { f.setBackground(QColor(255, 255, 0)); }));
    run("всё сразу", styled([](QTextCharFormat &f) {
            f.setFontWeight(QFont::Bold);
            f.setFontItalic(true);
            f.setFontUnderline(true);
            f.setFontStrikeOut(true);
            f.setForeground(QColor(0, 128, 0));
            f.setFontPointSize(7.5);
        }));

    block(Qt::AlignRight);
    run("café Ærø ", font("Arial", 10, 0));
    run("αβγ ", font("Arial", 10, 161));
    run("€ № π \U0001F600 中文", body);

    block(Qt::AlignLeft, -24, 48);
    run("маркер один", body);
    QTextList *bullets = cursor.createList(QTextListFormat::ListDisc);
    block(Qt::AlignLeft, -24, 48);
    // The new block gets a fresh block format with no list, so it has to be added to the list
    // explicitly for the two items to share it.
    bullets->add(cursor.block());
    run("маркер два", body);

    block(Qt::AlignLeft);
    run("пункт один", body);
    QTextList *numbers = cursor.createList(QTextListFormat::ListDecimal);
    block(Qt::AlignLeft);
    numbers->add(cursor.block());
    run("пункт два", body);

    block(Qt::AlignLeft);
    run("tab\there, line\u2028break, nbsp\u00A0x, soft\u00ADhyphen, a\\b{c}", body);

    block(Qt::AlignLeft);
    QTextCharFormat mark = font("Arial", 20, 204);
    mark.setFontWeight(QFont::Bold);
    // This paragraph stays empty; only its block char format records bold 20-point Arial, checked
    // after the read below.
    cursor.setBlockCharFormat(mark);

    // A negative left margin is kept to see that it survives the write and read like any other
    // value.
    block(Qt::AlignLeft, 0, -10);
    QTextCharFormat mono = font("Courier New", 9, 204);
    mono.setFontFixedPitch(true);
    run("моноширинный", mono);

    const QByteArray rtf = writeRtf(*doc);
    ASSERT_TRUE(isAscii(rtf));
    // The target starts with the same default font as the source, so runs that rely on the default
    // compare equal.
    auto back = newDocument();
    QTextCursor reader(back.get());
    ASSERT_TRUE(readRtf(rtf, reader));
    EXPECT_EQ(str(signature(*back).join(QChar(u'\n'))), str(signature(*doc).join(QChar(u'\n')))) << rtf.toStdString();
    // Blocks are numbered 0 to 9 here (heading, justified, right, two bullets, two numbers, tabs,
    // the empty one, mono), so 10 - 2 = 8 picks the empty paragraph.
    const int empty = doc->blockCount() - 2;
    EXPECT_EQ(str(describe(back->findBlockByNumber(empty).charFormat())), "B 20pt Arial cs204");
    // Both items must land in one QTextList after reading, not in two separate one-item lists.
    EXPECT_EQ(back->findBlockByNumber(3).textList(), back->findBlockByNumber(4).textList());
    EXPECT_EQ(back->findBlockByNumber(5).textList(), back->findBlockByNumber(6).textList());

    // Writing what was read gives the same bytes: nothing drifts from save to save.
    EXPECT_EQ(writeRtf(*back), rtf);

    // Written in steps of any size, with the window's events between them,
    // the file is the same.
    for (const int step : {1, 2, 5}) {
        SCOPED_TRACE(step);
        RtfStepWriter writer(*doc);
        // writeBlocks returns true once every block is written, so the loop has no body.
        while (!writer.writeBlocks(step)) {
        }
        QByteArray body;
        // The head comes back as the return value and the rest is filled into body; only their
        // concatenation is compared with the one-shot write.
        const QByteArray head = writer.finishInParts(body);
        EXPECT_EQ(head + body, rtf);
    }
}

TEST(RtfWriterTest, SelectionPastesBackAsItWasCopied)
{
    struct Case
    {
        const char *name;
        int from, to;       // in "AB\nCD"
        const char *pasted; // into "XY" between X and Y
    };
    // Positions count "AB\nCD" as A0 B1 \n2 C3 D4, so 1 to 4 selects "B\nC", and the paste goes
    // between X (0) and Y (1).
    const Case cases[] = {
        {"inside a paragraph", 1, 2, "XBY"},
        {"over a paragraph break", 1, 4, "XB\nCY"},
        {"ending with the break", 1, 3, "XB\nY"},
        {"nothing selected", 1, 1, "XY"},
    };
    auto source = newDocument();
    QTextCursor writer(source.get());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    writer.insertText(QStringLiteral("AB"), bold);
    writer.insertBlock();
    writer.insertText(QStringLiteral("CD"), bold);

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextCursor selection(source.get());
        selection.setPosition(c.from);
        selection.setPosition(c.to, QTextCursor::KeepAnchor);
        const QByteArray rtf = writeRtfSelection(selection);

        auto target = documentWithText(QStringLiteral("XY"));
        QTextCursor paste(target.get());
        paste.setPosition(1);
        ASSERT_TRUE(readRtf(rtf, paste)) << rtf.toStdString();
        EXPECT_EQ(str(plainText(*target)), c.pasted) << rtf.toStdString();
        // The bold check only makes sense when a non-empty selection put B into the target.
        if (c.to > c.from) {
            EXPECT_TRUE(formatAt(*target, QStringLiteral("B")).fontWeight() >= QFont::DemiBold);
        }
    }
}

} // namespace

namespace {

TEST(RtfWriterTest, PlainTextGivesTheBytesOfADocumentHoldingIt)
{
    // Cases include the empty string, CR and CRLF breaks, U+2028 and U+2029 separators, characters
    // RTF reserves, and a long line mixing ASCII, a surrogate pair and Cyrillic.
    const QString texts[] = {
        QString(),
        QStringLiteral("abc"),
        QStringLiteral("Привет\nмир\n"),
        QStringLiteral("\n\n\nпустые строки\n\n"),
        QStringLiteral("a\r\nb\rc"),
        QStringLiteral("в одном абзаце\u2028вторая строка\u2029новый абзац"),
        QStringLiteral("\uFDD0рамки\uFDD1 {скобки} \\ слеш\tтаб\u00a0нбсп \u0098 \U0001F600 €"),
        // A line longer than the writer's slices, a surrogate pair across
        // the first slice's end.
        QString(32767, QLatin1Char('x')) + QStringLiteral("\U0001F600 конец") + QString(70000, QChar(0x0416)),
    };
    QFont other(QStringLiteral("DejaVu Serif"));
    other.setPointSizeF(13.5);
    // Both the default QFont and a 13.5-point font are used, so the header must follow the font
    // that is passed in.
    for (const QFont &font : {QFont(), other}) {
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString());
            QTextDocument doc;
            doc.setDefaultFont(font);
            QTextCursor(&doc).insertText(text);
            const QByteArray whole = writeRtf(doc);
            // The text whole or in pieces and the RTF in pieces, whatever
            // their sizes (a CR LF split between two pieces included): the
            // same bytes.
            for (const qsizetype textPiece : {qsizetype(1), qsizetype(7), text.size() + 1}) {
                for (const qsizetype rtfPiece : {qsizetype(1), qsizetype(100), qsizetype(1) << 20}) {
                    qsizetype at = 0;
                    auto nextPiece = [&](QString &piece) {
                        if (at >= text.size())
                            return false;
                        qsizetype length = textPiece;
                        // A piece is lengthened by one when it would end on a high surrogate, so a
                        // pair is never split: with pieces of 1 at the emoji's index 32767, that
                        // piece takes 2 code units.
                        if (at + length < text.size() && text[at + length - 1].isHighSurrogate())
                            ++length;
                        piece = text.mid(at, length);
                        at += length;
                        return true;
                    };
                    QByteArray joined;
                    int pieces = 0;
                    writePlainTextRtf(
                        nextPiece, font,
                        [&](QByteArrayView piece) {
                            joined += piece;
                            ++pieces;
                            return true;
                        },
                        rtfPiece);
                    EXPECT_EQ(joined, whole) << textPiece << " " << rtfPiece;
                    if (rtfPiece == 1) {
                        // For the longest text, 102775 / 32768 + 1 = 4, so more than four sink
                        // calls are required when output pieces are at most 1 byte.
                        EXPECT_GT(pieces, text.size() / 32768 + 1);
                    }
                }
            }
        }
    }
}

// A sink that fails gets nothing more.
TEST(RtfWriterTest, PiecesStopWhenTheSinkFails)
{
    // Two 100000-character lines, so the output needs far more than the 1000-byte pieces asked
    // for.
    const QString text = QString(100000, QChar(0x0416)) + QStringLiteral("\n") + QString(100000, QLatin1Char('a'));
    bool given = false;
    auto nextPiece = [&](QString &piece) {
        piece = text;
        // std::exchange returns the old flag: the whole text is handed over on the first call, and
        // every later call returns false.
        return !std::exchange(given, true);
    };
    int pieces = 0;
    writePlainTextRtf(
        nextPiece, QFont(),
        [&](QByteArrayView) {
            ++pieces;
            // The sink accepts its first piece and refuses the second; exactly two calls means
            // nothing was sent after the refusal.
            return pieces < 2;
        },
        1000);
    EXPECT_EQ(pieces, 2);
}

} // namespace
