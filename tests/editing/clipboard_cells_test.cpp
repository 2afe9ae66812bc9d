/*
 * Exercises the seven cells of the internal clipboard. Each cell keeps its text in a file, a fill
 * date in the "Bufer" settings section and a line count. It is reached through cut-to, copy-to and
 * paste-from actions in both the main menu and the context menu, and their captions preview the
 * cell's text. The pure caption builder is tested on its own first. The fixture then triggers the
 * actions by id, restarts the program to see what survives, and drives the cells window's clear,
 * edit, accept and refresh controls, comparing dates with the fixture clock in the regional
 * format.
 */
#include "support/DocumentFixture.h"

#include "base/AppContext.h"
#include "config/IniFile.h"
#include "documents/FileText.h"
#include "editing/CellCommands.h"
#include "editing/CellsWindow.h"
#include "editing/ClipboardCells.h"
#include "ui/RegionalFormats.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

TEST(CellCaptions, PreviewTheFirstFifteenCharactersAndAlwaysEndWithDots)
{
    // Worked case: the 40-character line keeps "Съешь же ещё эт", exactly its first fifteen
    // characters with spaces counted; the ampersand is doubled so the action text shows it
    // literally; CR LF stays inside the caption unchanged.
    const struct
    {
        const char *why;
        CellItem item;
        int cell;
        QString text;
        QString caption;
    } cases[] = {
        {"empty", CellItem::CutTo, 3, QString(), QStringLiteral("Ячейку №3 [...]")},
        {"short", CellItem::CopyTo, 2, QStringLiteral("Hello"), QStringLiteral("Ячейку №2 [Hello...]")},
        {"paste from", CellItem::PasteFrom, 2, QStringLiteral("Hello"), QStringLiteral("Ячейки №2 [Hello...]")},
        {"15 characters", CellItem::CutTo, 7, QStringLiteral("123456789012345"),
         QStringLiteral("Ячейку №7 [123456789012345...]")},
        {"40 characters", CellItem::CopyTo, 1, QStringLiteral("Съешь же ещё этих мягких французских бул"),
         QStringLiteral("Ячейку №1 [Съешь же ещё эт...]")},
        {"an ampersand shows as itself, not as a shortcut mark", CellItem::CutTo, 1, QStringLiteral("A&B"),
         QStringLiteral("Ячейку №1 [A&&B...]")},
        {"line breaks kept", CellItem::PasteFrom, 4, QStringLiteral("Hi\r\nthere"),
         QStringLiteral("Ячейки №4 [Hi\r\nthere...]")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellCaption(c.item, c.cell, c.text), c.caption) << c.why;
    // Without a text argument the caption has no brackets at all, unlike the "[...]" of a cell
    // stored empty.
    EXPECT_EQ(cellCaption(CellItem::CopyTo, 5), QStringLiteral("Ячейку №5"));
    EXPECT_EQ(cellCaption(CellItem::PasteFrom, 5), QStringLiteral("Ячейки №5"));
}

class ClipboardCellsTest : public DocumentFixture
{
protected:
    // Both are read from the context on each call, so after a restart they refer to the new
    // program instance rather than to the closed one.
    CellsWindow &window() { return *context->forms.cells; }
    ClipboardCells &cells() { return window().cells(); }
    // Each of the six items of a cell has its own id, built from the item kind, the cell number
    // and whether it is the context-menu twin.
    QString caption(CellItem item, int n, bool contextMenu = false)
    {
        return main().action(QLatin1String(CellCommands::itemId(item, n, contextMenu)))->text();
    }
    // All six items of cell n.
    void expectCaptions(int n, const QString &cutOrCopy, const QString &paste)
    {
        for (const bool contextMenu : {false, true}) {
            EXPECT_EQ(caption(CellItem::CutTo, n, contextMenu), cutOrCopy) << n;
            EXPECT_EQ(caption(CellItem::CopyTo, n, contextMenu), cutOrCopy) << n;
            EXPECT_EQ(caption(CellItem::PasteFrom, n, contextMenu), paste) << n;
        }
    }
    void trigger(CellItem item, int n, bool contextMenu = false)
    {
        main().action(QLatin1String(CellCommands::itemId(item, n, contextMenu)))->trigger();
    }
    // Reads the cell's file from disk, so the checks see what was stored rather than the in-memory
    // copy; a failed read fails the test and yields an empty string.
    QString fileText(int n)
    {
        QString text;
        EXPECT_TRUE(readFileText(cells().filePath(n), true, text).ok);
        return text;
    }
    void restart()
    {
        // Clearing the modified flag first keeps the exit from asking whether to save the typed
        // text.
        doc().setModified(false);
        closeAndExit();
        ASSERT_TRUE(startProgram());
    }
    // The expected fill date: the fixture's fixed clock formatted with the regional date-and-time
    // format.
    QString stamp() { return RegionalFormats::dateAndTime(now); }
    template <typename T> T *control(const char *name)
    {
        // A missing control is reported by its name and comes back as null, so a caller that
        // dereferences it stops there.
        T *found = window().findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(ClipboardCellsTest, CopyingToACellPreviewsItInAllSixItemsAndKeepsTheDocument)
{
    type(QStringLiteral("Hello world"));
    // Marking the document saved lets the test show that copying to a cell leaves it unmodified.
    doc().setModified(false);
    select(0, 5);
    trigger(CellItem::CopyTo, 2);
    expectCaptions(2, QStringLiteral("Ячейку №2 [Hello...]"), QStringLiteral("Ячейки №2 [Hello...]"));
    EXPECT_EQ(cells().text(2), QStringLiteral("Hello"));
    EXPECT_EQ(fileText(2), QStringLiteral("Hello"));
    EXPECT_EQ(cells().fillDate(2), stamp());
    EXPECT_EQ(doc().plainText(), QStringLiteral("Hello world"));
    EXPECT_FALSE(doc().isModified());
    // Nothing is asked, and the system clipboard is not touched.
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
    EXPECT_TRUE(services.clipboard.content.isEmpty());
    expectCaptions(1, QStringLiteral("Ячейку №1"), QStringLiteral("Ячейки №1"));
}

TEST_F(ClipboardCellsTest, CuttingToACellRemovesTheSelectionAndTheContextTwinDoesTheSame)
{
    type(QStringLiteral("keep\ncut this"));
    doc().setModified(false);
    // Starting at 4 takes the newline and the eight characters after it, nine in all, so the cell
    // holds two lines and "keep" remains.
    select(4, 9);
    // The context-menu twin is used here, showing that it stores the same way as the main-menu
    // item.
    trigger(CellItem::CutTo, 6, true);
    EXPECT_EQ(doc().plainText(), QStringLiteral("keep"));
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(cells().text(6), QStringLiteral("\ncut this"));
    EXPECT_EQ(cells().lineCount(6), 2);
    expectCaptions(6, QStringLiteral("Ячейку №6 [\ncut this...]"), QStringLiteral("Ячейки №6 [\ncut this...]"));
}

TEST_F(ClipboardCellsTest, StoringNothingEmptiesTheCellAndStillDatesIt)
{
    type(QStringLiteral("abc"));
    select(0, 3);
    trigger(CellItem::CopyTo, 5);
    // select(1, 0) leaves an empty selection at position 1, so cell 5 is overwritten with nothing.
    select(1, 0);
    trigger(CellItem::CopyTo, 5);
    EXPECT_TRUE(cells().text(5).isEmpty());
    EXPECT_TRUE(fileText(5).isEmpty());
    EXPECT_EQ(cells().lineCount(5), 0);
    EXPECT_EQ(cells().fillDate(5), stamp());
    expectCaptions(5, QStringLiteral("Ячейку №5 [...]"), QStringLiteral("Ячейки №5 [...]"));
}

TEST_F(ClipboardCellsTest, PastingFromACellLeavesWhateverTheClipboardHeld)
{
    type(QStringLiteral("one two three"));
    // Positions 4 to 7 are "two", which goes into cell 1.
    select(4, 3);
    trigger(CellItem::CopyTo, 1);

    // The real clipboard gets text, HTML and an image, and the fake service a plain and rich pair,
    // so the checks below show whether pasting from a cell drops or replaces any of them.
    QClipboard *system = QGuiApplication::clipboard();
    auto *held = new QMimeData;
    held->setText(QStringLiteral("earlier text"));
    held->setHtml(QStringLiteral("<b>earlier</b> text"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    held->setImageData(picture);
    system->setMimeData(held);
    services.clipboard.setRichText(QStringLiteral("earlier text"), QStringLiteral("<b>earlier</b> text"));

    select(0, 3); // "one" is replaced
    trigger(CellItem::PasteFrom, 1);
    EXPECT_EQ(doc().plainText(), QStringLiteral("two two three"));
    // One undo brings back "one", so the paste replaced the selection in a single step.
    doc().richEdit()->undo();
    EXPECT_EQ(doc().plainText(), QStringLiteral("one two three"));

    EXPECT_EQ(services.clipboard.content, QStringLiteral("earlier text"));
    EXPECT_EQ(services.clipboard.richContent, QStringLiteral("<b>earlier</b> text"));
    const QMimeData *after = system->mimeData();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->text(), QStringLiteral("earlier text"));
    EXPECT_TRUE(after->hasHtml());
    EXPECT_TRUE(after->hasImage());
    // Clearing the real clipboard keeps the image and HTML from reaching later tests.
    system->clear();
}

TEST_F(ClipboardCellsTest, CellsCaptionsAndDatesSurviveARestart)
{
    type(QStringLiteral("Hi\nthere"));
    select(0, 2);
    trigger(CellItem::CopyTo, 3);
    select(0, 8);
    trigger(CellItem::CopyTo, 7);
    // After the restart the texts come back from the cell files and the dates from the settings.
    restart();

    EXPECT_EQ(cells().text(3), QStringLiteral("Hi"));
    EXPECT_EQ(cells().text(7), QStringLiteral("Hi\nthere"));
    // The start-up previews every line followed by CR LF.
    expectCaptions(3, QStringLiteral("Ячейку №3 [Hi\r\n...]"), QStringLiteral("Ячейки №3 [Hi\r\n...]"));
    expectCaptions(7, QStringLiteral("Ячейку №7 [Hi\r\nthere\r\n...]"),
                   QStringLiteral("Ячейки №7 [Hi\r\nthere\r\n...]"));
    // Cell 1 was never filled, so it keeps the bare captions.
    expectCaptions(1, QStringLiteral("Ячейку №1"), QStringLiteral("Ячейки №1"));
    EXPECT_EQ(cells().fillDate(3), stamp());
    EXPECT_EQ(setting(QStringLiteral("Bufer"), QStringLiteral("Date7")), stamp());
    EXPECT_EQ(control<QLabel>("LineCount7")->text(), QStringLiteral("2"));
    EXPECT_EQ(control<QLabel>("FillDate3")->text(), stamp());
}

TEST_F(ClipboardCellsTest, ADamagedCellFileShowsAnEmptyCellAndStaysUntilTheCellIsFilled)
{
    // The explicit size of 16 keeps the bytes after the leading zero, which the literal alone
    // would cut off.
    const QByteArray damaged("\x00\x01not a document", 16);
    folder.write(QStringLiteral("Files/Bufer4.lxd"), damaged);
    restart();
    EXPECT_TRUE(cells().text(4).isEmpty());
    EXPECT_TRUE(cells().isDamaged(4));
    expectCaptions(4, QStringLiteral("Ячейку №4"), QStringLiteral("Ячейки №4"));
    // Opening and closing the window and restarting must not rewrite the damaged file; its bytes
    // are compared unchanged below.
    main().action(QStringLiteral("N133"))->trigger();
    window().close();
    restart();
    EXPECT_EQ(folder.read(QStringLiteral("Files/Bufer4.lxd")), damaged);

    type(QStringLiteral("new"));
    select(0, 3);
    trigger(CellItem::CopyTo, 4);
    // Filling the cell replaces the file and clears the damaged flag.
    EXPECT_FALSE(cells().isDamaged(4));
    EXPECT_EQ(fileText(4), QStringLiteral("new"));
}

TEST_F(ClipboardCellsTest, ClearingOneCellAsksAndPutsTheDefaultCaptionsBack)
{
    type(QStringLiteral("text"));
    select(0, 4);
    trigger(CellItem::CopyTo, 4);
    QPushButton *clear = control<QPushButton>("ClearCell4");
    EXPECT_EQ(clear->toolTip(), QStringLiteral("Очистить четвёртую ячейку буфера обмена"));

    // Cancel leaves the cell as it was; each click shows one OK/Cancel confirmation.
    services.dialogs.answers << MessageAnswer::Cancel;
    clear->click();
    EXPECT_EQ(cells().text(4), QStringLiteral("text"));
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(services.dialogs.messages[0].text,
              QStringLiteral("Вы точно хотите очистить четвёртую ячейку внутреннего буфера обмена?"));
    EXPECT_EQ(services.dialogs.messages[0].buttons, MessageButtons::OkCancel);

    services.dialogs.answers << MessageAnswer::Ok;
    // OK empties the text, the date, the file and the line-count label, and puts the bare captions
    // back.
    clear->click();
    EXPECT_TRUE(cells().text(4).isEmpty());
    EXPECT_TRUE(cells().fillDate(4).isEmpty());
    EXPECT_TRUE(fileText(4).isEmpty());
    EXPECT_EQ(control<QLabel>("LineCount4")->text(), QStringLiteral("0"));
    expectCaptions(4, QStringLiteral("Ячейку №4"), QStringLiteral("Ячейки №4"));
}

TEST_F(ClipboardCellsTest, ClearingAllCellsWritesTheEmptyDatesAtOnce)
{
    type(QStringLiteral("x"));
    select(0, 1);
    for (int n = 1; n <= 7; ++n)
        trigger(CellItem::CopyTo, n);
    // Runs the exit steps without exiting, so the dates are already stored in the settings before
    // anything is cleared.
    window().runExitSteps(); // the dates on disk, as at an earlier exit
    ASSERT_EQ(setting(QStringLiteral("Bufer"), QStringLiteral("Date5")), stamp());
    QPushButton *clearAll = control<QPushButton>("ClearAllCells");

    services.dialogs.answers << MessageAnswer::Cancel;
    clearAll->click();
    EXPECT_EQ(cells().text(5), QStringLiteral("x"));

    services.dialogs.answers << MessageAnswer::Ok;
    // OK clears all seven cells and empties their stored dates straight away rather than at the
    // next exit, then reports that the clipboard was cleared.
    clearAll->click();
    EXPECT_EQ(services.dialogs.texts().last(), QStringLiteral("Внутренний буфер обмена очищен!"));
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(cells().text(n).isEmpty()) << n;
        EXPECT_TRUE(fileText(n).isEmpty()) << n;
        EXPECT_EQ(setting(QStringLiteral("Bufer"), QStringLiteral("Date") + QString::number(n)), QString()) << n;
        // The expected captions are the bare ones built without text, for cut, copy and paste
        // alike.
        expectCaptions(n, cellCaption(CellItem::CutTo, n), cellCaption(CellItem::PasteFrom, n));
    }
}

TEST_F(ClipboardCellsTest, TheWindowOpensFromItsCommandAndAcceptsAnEditOfCellOne)
{
    type(QStringLiteral("first"));
    select(0, 5);
    trigger(CellItem::CopyTo, 1);
    // The window opens non-modal, and the fixture log records its launch.
    main().action(QStringLiteral("N133"))->trigger();
    ASSERT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isModal());
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).last(),
              QStringLiteral("Запуск утилиты \"Внутренний буфер обмена\""));

    auto *view = control<QTextEdit>("Cell1");
    auto *accept = control<QPushButton>("AcceptCell1");
    EXPECT_EQ(view->toPlainText(), QStringLiteral("first"));
    // Accept stays disabled until the view differs from the stored cell text.
    EXPECT_FALSE(accept->isEnabled());
    view->moveCursor(QTextCursor::End);
    QTest::keyClicks(view, QStringLiteral(" edit"));
    EXPECT_TRUE(accept->isEnabled());
    // Refresh reloads the stored text, drops the edit and disables Accept again.
    control<QPushButton>("RefreshCell1")->click();
    EXPECT_EQ(view->toPlainText(), QStringLiteral("first"));
    EXPECT_FALSE(accept->isEnabled());

    // The cursor position after a refresh is not pinned down, so the checks below compare against
    // the view's text rather than a fixed string.
    QTest::keyClicks(view, QStringLiteral("my "));
    accept->click();
    EXPECT_FALSE(accept->isEnabled());
    // Accept writes the view's text to both the cell file and the cell, then disables itself.
    EXPECT_EQ(fileText(1), view->toPlainText());
    EXPECT_EQ(cells().text(1), view->toPlainText());
    // Accepting changes neither the captions nor the date.
    EXPECT_EQ(caption(CellItem::CopyTo, 1), QStringLiteral("Ячейку №1 [first...]"));
    EXPECT_EQ(cells().fillDate(1), stamp());
    // Back only hides the window.
    control<QPushButton>("Back")->click();
    EXPECT_FALSE(window().isVisible());
}

} // namespace
