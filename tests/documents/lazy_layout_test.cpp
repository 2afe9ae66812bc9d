/*
 * Tests the height index and the lazy layout that a Document installs on its editor. The layout
 * lays out paragraphs only when they are needed and uses estimated heights for the rest. The
 * HeightIndex test compares tops and lookups with a plain running sum. The fixture puts a Document
 * in a shown 640 by 480 window, loads bytes through loadDirect, and uses paint to flush events and
 * grab the viewport, so each check sees what the user would see. The editor tests load files of
 * megabytes to check caret placement, hit testing, editing, undo, scrolling, byte-exact saving,
 * agreement with Qt's own layout, and the return to Qt's layout for tables and pictures.
 */
#include "documents/Document.h"
#include "documents/layout/HeightIndex.h"
#include "documents/layout/LazyDocumentLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(HeightIndex, TopsAndPiecesAtHeightsFollowEveryChange)
{
    HeightIndex index;
    // Tops are 0, 10, 10, 15 and 35, and the total is 36.
    index.assign({10, 0, 5, 20, 1});
    EXPECT_DOUBLE_EQ(index.total(), 36);
    const struct
    {
        double y;
        std::size_t piece;
    } lookups[] = {{-3, 0}, {0, 0}, {9.5, 0}, {10, 2}, {14.9, 2}, {15, 3}, {34.9, 3}, {35, 4}, {36, 4}, {99, 4}};
    for (const auto &l : lookups)
        EXPECT_EQ(index.pieceAt(l.y), l.piece) << "y " << l.y;
    // With piece 1 at 7, the tops become 0, 10, 17, 22 and 42, and the total (top(5)) is 43. y 12
    // now falls inside piece 1.
    index.setHeight(1, 7);
    EXPECT_DOUBLE_EQ(index.top(2), 17);
    EXPECT_DOUBLE_EQ(index.top(5), 43);
    EXPECT_EQ(index.pieceAt(12), 1u);
    // Against a plain running sum over many pieces.
    std::vector<double> heights;
    // Heights cycle through 0 to 12, so zero-height pieces appear every 13 pieces.
    for (int i = 0; i < 1000; ++i)
        heights.push_back(double((i * 7) % 13));
    index.assign(heights);
    double sum = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        ASSERT_DOUBLE_EQ(index.top(i), sum);
        // No y lands inside a zero-height piece, so lookups are checked only for pieces with
        // height.
        if (heights[i] > 0) {
            ASSERT_EQ(index.pieceAt(sum + 0.5), i);
        }
        sum += heights[i];
    }
}

// The editor of a Document in a shown window of a fixed size.
class LazyLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
        document = new Document(window.get());
        // The editor gets a fixed size, so line breaking and the number of visible lines are the
        // same on every run.
        document->richEdit()->setGeometry(0, 0, 640, 480);
        window->show();
        QApplication::processEvents();
    }
    QTextEdit *edit() const { return document->richEdit(); }
    LazyDocumentLayout *layout() const
    {
        // qobject_cast gives null when the document uses any other layout, which the tables test
        // relies on.
        return qobject_cast<LazyDocumentLayout *>(edit()->document()->documentLayout());
    }
    void load(const QByteArray &bytes)
    {
        QFile file(dir.filePath(QStringLiteral("in.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_TRUE(document->loadDirect(file.fileName()).ok);
        // Painting after the load lays out the paragraphs now in view, as a user opening the file
        // would cause.
        paint();
    }
    QByteArray saved(FileFormat format = FileFormat::PlainText)
    {
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        EXPECT_TRUE(document->save(path, format).ok);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // What the user would see now, painted at once.
    QImage paint()
    {
        QApplication::processEvents();
        // Grabbing the viewport paints it at once, so any layout that painting triggers has
        // happened before the next check.
        return edit()->viewport()->grab().toImage();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(edit(), k, modifiers);
        paint();
    }
    // Typed as the keyboard sends it (QTest's key clicks take ASCII only).
    void typeText(const QString &text)
    {
        for (const QChar ch : text) {
            // Key code 0 with the character as text reaches the editor as typed input, including
            // Cyrillic.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit(), &release);
        }
    }
    // The caret is inside the visible part of the editor.
    bool caretShown() const
    {
        const QRect caret = edit()->cursorRect();
        // The caret counts as shown only when its rectangle meets the viewport and its top lies
        // within the viewport's height.
        return edit()->viewport()->rect().intersects(caret) && caret.top() >= 0 &&
               caret.top() < edit()->viewport()->height();
    }
    // Clicking at the caret's place puts the caret at the same position.
    void expectHitAtCaret()
    {
        const int position = edit()->textCursor().position();
        const QRect caret = edit()->cursorRect();
        // Hit testing at the caret's left edge and vertical centre must give back the caret's
        // position. This checks that measured and estimated heights agree where the caret is.
        EXPECT_EQ(edit()->cursorForPosition(QPoint(caret.left(), caret.center().y())).position(), position);
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    Document *document = nullptr;
};

QByteArray manyLines(qsizetype bytes)
{
    const QByteArray line = QByteArray("Съешь же ещё этих мягких французских булок, да выпей чаю. 0123456789\r\n");
    QByteArray text;
    // Reserving for the goal plus one line avoids repeated growth. The result overshoots the goal
    // by less than one line, and each CRLF-ended line becomes one block.
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

TEST_F(LazyLayoutTest, TwentyMegabytesKeepCaretSelectionAndFormatsAtStartMiddleAndEnd)
{
    const QByteArray bytes = manyLines(20 * 1024 * 1024);
    load(bytes);
    ASSERT_NE(layout(), nullptr);
    QTextDocument *doc = edit()->document();
    const int blocks = doc->blockCount();
    ASSERT_GT(blocks, 150000);
    // Only what was shown has been laid out.
    EXPECT_LT(layout()->laidOutPieces(), 1000);
    EXPECT_FALSE(layout()->allMeasured());

    // The last line of text (the file ends with a line end).
    for (const int target : {0, blocks / 2, blocks - 2}) {
        SCOPED_TRACE(target);
        const QTextBlock block = doc->findBlockByNumber(target);
        QTextCursor cursor(block);
        // NextWord moves past "Съешь " to the start of "же", and the second NextWord below selects
        // "же " with its trailing space.
        cursor.movePosition(QTextCursor::NextWord);
        edit()->setTextCursor(cursor);
        edit()->ensureCursorVisible();
        paint();
        EXPECT_TRUE(caretShown());
        expectHitAtCaret();
        // A word selected and made bold by the user's commands.
        cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        edit()->mergeCurrentCharFormat(bold);
        paint();
        EXPECT_EQ(edit()->textCursor().selectedText(), QStringLiteral("же "));
        QTextCursor probe(block);
        // A cursor's charFormat is that of the character before its position, so +1 reads the
        // first selected character.
        probe.setPosition(cursor.selectionStart() + 1);
        EXPECT_TRUE(probe.charFormat().font().bold());
        // Typing replaces the selection, and undo brings it back.
        typeText(QStringLiteral("X"));
        paint();
        EXPECT_TRUE(doc->findBlockByNumber(target).text().startsWith(QStringLiteral("Съешь X")));
        edit()->undo();
        EXPECT_TRUE(doc->findBlockByNumber(target).text().startsWith(QStringLiteral("Съешь же ещё")));
    }
    // Ctrl+End, Enter and a word at the end, then Ctrl+Home and a word at the start.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(caretShown());
    typeText(QStringLiteral("конец"));
    key(Qt::Key_Return);
    typeText(QStringLiteral("ещё"));
    paint();
    EXPECT_TRUE(caretShown());
    expectHitAtCaret();
    EXPECT_EQ(doc->lastBlock().text(), QStringLiteral("ещё"));
    key(Qt::Key_Home, Qt::ControlModifier);
    typeText(QStringLiteral("начало "));
    paint();
    EXPECT_TRUE(caretShown());
    // Back at the top (the editor scrolls the caret's line to the top edge).
    EXPECT_LE(edit()->verticalScrollBar()->value(), int(doc->documentMargin()));
    EXPECT_TRUE(doc->firstBlock().text().startsWith(QStringLiteral("начало Съешь")));
    // After visiting start, middle and end, far fewer than the roughly 150000 pieces have been
    // laid out.
    EXPECT_LT(layout()->laidOutPieces(), 5000);
}

TEST_F(LazyLayoutTest, ScrollingUpAndDownShowsTheSameTextAtTheSameScrollValues)
{
    load(manyLines(2 * 1024 * 1024));
    QScrollBar *bar = edit()->verticalScrollBar();
    const int maximum = bar->maximum();
    ASSERT_GT(maximum, 100000);
    bar->setValue(maximum / 2);
    paint();
    // The text position under the point near the top-left is the reference for the round trip
    // below.
    const int middle = edit()->cursorForPosition(QPoint(10, 10)).position();
    // Line by line up (the paragraphs above are laid out as they come in)
    // and back: the text at the top edge is where it was.
    for (int i = 0; i < 40; ++i) {
        // Each step up brings new paragraphs into view, which are measured and may differ from
        // their estimates.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        paint();
    }
    for (int i = 0; i < 40; ++i) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        paint();
    }
    EXPECT_EQ(edit()->cursorForPosition(QPoint(10, 10)).position(), middle);
    // Laying out what was shown did not move the scroll bar's range.
    EXPECT_EQ(bar->maximum(), maximum);
}

// Lines of very different lengths make the estimated heights wrong; the
// first paint at the end measures them. It must already show what every
// later paint shows: no paragraph drawn where it was before another one
// above it was measured.
TEST_F(LazyLayoutTest, TheFirstPaintAtTheEndShowsWhatEveryLaterPaintShows)
{
    QByteArray text;
    for (int k = 0; text.size() < 2 * 1024 * 1024; ++k)
        text += QByteArray("строка ").repeated(1 + (k * 37) % 60) + QByteArray::number(k) + "\r\n";
    load(text);
    // No paint follows this key, so the grab below is the first paint at the end.
    QTest::keyClick(edit(), Qt::Key_End, Qt::ControlModifier);
    const QImage first = edit()->viewport()->grab().toImage();
    const QImage again = paint();
    EXPECT_EQ(first, again);
    EXPECT_TRUE(caretShown());
}

TEST_F(LazyLayoutTest, ParagraphsAreWhereQtsOwnLayoutPutsThem)
{
    // A formatted document laid out whole by Qt and by the lazy layout.
    auto fill = [](QTextDocument &doc) {
        QTextCursor cursor(&doc);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        centred.setTopMargin(6);
        centred.setBottomMargin(9);
        cursor.setBlockFormat(centred);
        QTextCharFormat big;
        big.setFontPointSize(20);
        cursor.insertText(QStringLiteral("Заголовок по центру"), big);
        QTextBlockFormat indented;
        indented.setLeftMargin(30);
        indented.setTextIndent(15);
        indented.setRightMargin(20);
        cursor.insertBlock(indented, QTextCharFormat());
        for (int i = 0; i < 12; ++i)
            cursor.insertText(QStringLiteral("Абзац с отступами, который переносится по словам. "));
        cursor.insertBlock(QTextBlockFormat());
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        cursor.insertList(bullets);
        cursor.insertText(QStringLiteral("первый пункт"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("второй пункт"));
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        cursor.insertBlock(right);
        cursor.insertText(QStringLiteral("справа"));
    };
    for (const bool wrap : {true, false}) {
        SCOPED_TRACE(wrap);
        QTextDocument qtDoc, lazyDoc;
        for (QTextDocument *doc : {&qtDoc, &lazyDoc}) {
            fill(*doc);
            QTextOption option = doc->defaultTextOption();
            // WrapAtWordBoundaryOrAnywhere also breaks words wider than the line, and NoWrap keeps
            // each paragraph on one line.
            option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
            doc->setDefaultTextOption(option);
            // A width of 400 fixes where lines break. The height of -1 leaves the document without
            // pages.
            doc->setPageSize(QSizeF(400, -1));
        }
        // The lazy layout is installed after the content exists, so it must lay out a document
        // that is already filled.
        LazyDocumentLayout::install(&lazyDoc);
        ASSERT_EQ(qtDoc.blockCount(), lazyDoc.blockCount());
        for (int i = 0; i < qtDoc.blockCount(); ++i) {
            const QRectF expected = qtDoc.documentLayout()->blockBoundingRect(qtDoc.findBlockByNumber(i));
            const QTextBlock block = lazyDoc.findBlockByNumber(i);
            const QRectF actual = lazyDoc.documentLayout()->blockBoundingRect(block);
            EXPECT_NEAR(actual.top(), expected.top(), 0.5) << "block " << i;
            EXPECT_NEAR(actual.left(), expected.left(), 0.5) << "block " << i;
            const QTextLayout *qtLines = qtDoc.findBlockByNumber(i).layout();
            ASSERT_EQ(block.layout()->lineCount(), qtLines->lineCount()) << "block " << i;
            for (int l = 0; l < qtLines->lineCount(); ++l) {
                EXPECT_NEAR(block.layout()->lineAt(l).x(), qtLines->lineAt(l).x(), 0.5) << i << ":" << l;
                EXPECT_NEAR(block.layout()->lineAt(l).y(), qtLines->lineAt(l).y(), 0.5) << i << ":" << l;
            }
        }
        EXPECT_NEAR(lazyDoc.size().height(), qtDoc.size().height(), 0.5);
        // Asking for every block's rectangle has measured all of them, so no estimate is left.
        EXPECT_TRUE(static_cast<LazyDocumentLayout *>(lazyDoc.documentLayout())->allMeasured());
    }
}

TEST_F(LazyLayoutTest, VeryLongLinesOpenTakeTypingAndSaveBackByteForByte)
{
    const QByteArray word = QByteArray("слово ");
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    QByteArray oneLine;
    while (oneLine.size() < 3 * 1024 * 1024)
        oneLine += word;
    QByteArray megabyte;
    while (megabyte.size() < 1024 * 1024)
        megabyte += word;
    QByteArray longLines;
    // Three one-megabyte lines, each ending with CRLF, next to one three-megabyte line without a
    // break.
    for (int i = 0; i < 3; ++i)
        longLines += megabyte + "\r\n";
    const Case cases[] = {{"one line without a break", oneLine}, {"lines of a megabyte", longLines}};
    for (const bool wrap : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (wrap ? ", wrapped" : ", not wrapped"));
            document->setWordWrap(wrap);
            load(c.bytes);
            // The first paragraph is long enough to be handled as a long paragraph, yet fewer than
            // 200 pieces are laid out.
            EXPECT_TRUE(LazyDocumentLayout::isLongParagraph(edit()->document()->firstBlock()));
            EXPECT_LT(layout()->laidOutPieces(), 200);
            EXPECT_EQ(saved(), c.bytes);

            key(Qt::Key_End, Qt::ControlModifier);
            EXPECT_TRUE(caretShown());
            typeText(QStringLiteral("конец"));
            paint();
            EXPECT_TRUE(caretShown());
            expectHitAtCaret();
            key(Qt::Key_Home, Qt::ControlModifier);
            typeText(QStringLiteral("начало"));
            paint();
            EXPECT_TRUE(caretShown());
            expectHitAtCaret();
            // For the single line, Ctrl+End reaches the end of the text. With CRLF at the end, the
            // caret lands in the empty last block, so "конец" follows the bytes without a line end
            // after it.
            EXPECT_EQ(saved(), QStringLiteral("начало").toUtf8() + c.bytes + QStringLiteral("конец").toUtf8());
        }
    }
}

TEST_F(LazyLayoutTest, ThirtyMegabytesInOneLineAndTenMegabyteLinesSaveBackByteForByte)
{
    // Windows-1251: "Съешь ещё " and a no-break space.
    const QByteArray words("\xD1\xFA\xE5\xF8\xFC \xE5\xF9\xB8\xA0");
    QByteArray tenMegabytes;
    tenMegabytes.reserve(10 * 1024 * 1024 + words.size());
    while (tenMegabytes.size() < 10 * 1024 * 1024)
        tenMegabytes += words;
    // A single line of 30 megabytes, and three 10-megabyte lines each ending with CRLF.
    const QByteArray cases[] = {tenMegabytes.repeated(3), (tenMegabytes + "\r\n").repeated(3)};
    for (const QByteArray &bytes : cases) {
        load(bytes);
        EXPECT_TRUE(LazyDocumentLayout::isLongParagraph(edit()->document()->firstBlock()));
        // The save writes back exactly the bytes that were loaded, in the same encoding.
        EXPECT_EQ(saved(), bytes);
    }
}

TEST_F(LazyLayoutTest, TablesAndPicturesGetQtsOwnLayoutBack)
{
    const QString pasted[] = {
        QStringLiteral("<table border=1><tr><td>ячейка</td><td>вторая</td></tr></table>"),
        QStringLiteral("<p>картинка <img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAA"
                       "DUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==\"></p>"),
    };
    for (const QString &html : pasted) {
        SCOPED_TRACE(html.toStdString());
        load("plain text\r\n");
        edit()->insertPlainText(QStringLiteral("typed"));
        paint();
        // The lazy layout is still in place after loading and typing plain text.
        ASSERT_NE(layout(), nullptr);
        edit()->insertHtml(html);
        paint();
        // A table or a picture replaces the lazy layout with Qt's own, which still gives the
        // document a size.
        EXPECT_EQ(layout(), nullptr);
        EXPECT_FALSE(edit()->document()->documentLayout()->documentSize().isEmpty());
    }
}

TEST_F(LazyLayoutTest, ArrowPageHomeAndEndKeysMoveByTheShownLinesOfALongParagraph)
{
    QByteArray oneLine;
    while (oneLine.size() < 200 * 1024)
        oneLine += "word ";
    load(oneLine + "\r\nnext line\r\n");
    ASSERT_TRUE(LazyDocumentLayout::isLongParagraph(edit()->document()->firstBlock()));
    auto caret = [this] { return edit()->cursorRect(); };
    auto position = [this] { return edit()->textCursor().position(); };
    const QRect start = caret();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_GT(caret().top(), start.top());
    EXPECT_GT(position(), 0);
    // Two Down presses move down two shown lines, so half the distance gives the height of one
    // line.
    const int lineHeight = (caret().top() - start.top()) / 2;
    EXPECT_GT(lineHeight, 5);
    // End and Home go to the ends of the shown line, not of the paragraph, and the caret stays on
    // the same line.
    key(Qt::Key_End);
    const int lineEnd = position();
    EXPECT_EQ(caret().top(), start.top() + 2 * lineHeight);
    key(Qt::Key_Home);
    EXPECT_LT(position(), lineEnd);
    EXPECT_EQ(caret().top(), start.top() + 2 * lineHeight);
    // Shift+Up moves one shown line up and selects. PageDown then drops the selection and scrolls.
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(caret().top(), start.top() + lineHeight);
    EXPECT_TRUE(edit()->textCursor().hasSelection());
    key(Qt::Key_PageDown);
    EXPECT_FALSE(edit()->textCursor().hasSelection());
    EXPECT_TRUE(caretShown());
    EXPECT_GT(edit()->verticalScrollBar()->value(), 0);
    key(Qt::Key_PageUp);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(edit()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(caret().top(), start.top());
    // Down from the paragraph's last line reaches the next paragraph.
    key(Qt::Key_End, Qt::ControlModifier);
    // The text ends "next line" plus CRLF, so Ctrl+End is in the empty last block. Two Ups reach
    // the long paragraph's last shown line, and Down returns to "next line".
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_TRUE(LazyDocumentLayout::isLongParagraph(edit()->textCursor().block()));
    key(Qt::Key_Down);
    EXPECT_EQ(edit()->textCursor().block().text(), QStringLiteral("next line"));
}

} // namespace
