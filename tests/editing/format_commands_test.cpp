/*
 * Tests the formatting commands through the main window's actions: the bold, italic, underline and
 * strike-out toggles, paragraph alignment, bullets, the font and colour dialogs, the background
 * colour and the paragraph settings page. The helpers work on the rich editor's cursor, so check
 * marks are read again after each selection change. Several tests close and restart the program to
 * check what is stored under the Font settings group and read back.
 */
#include "support/DocumentFixture.h"

#include "config/settings/SettingsWindow.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextList>

namespace {

class FormatCommandsTest : public DocumentFixture
{
protected:
    bool checked(const char *id) { return main().action(QLatin1String(id))->isChecked(); }
    QTextEdit *editor() { return doc().richEdit(); }
    // Selects from `from` to `to` with the anchor at `from`; equal positions only move the caret.
    void select(int from, int to)
    {
        QTextCursor cursor(editor()->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
    }
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // goes one past `position` to read the character at it.
    QTextCharFormat formatAt(int position)
    {
        QTextCursor cursor(editor()->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
};

TEST_F(FormatCommandsTest, StylesToggleOnTheSelectionAsOneUndoStepEach)
{
    type(QStringLiteral("один два"));
    select(0, 4);
    // Each command id is paired with a test of whether a format carries its style.
    const std::pair<const char *, std::function<bool(const QTextCharFormat &)>> styles[] = {
        {"N116", [](const QTextCharFormat &f) { return f.fontWeight() > QFont::Normal; }},
        {"N117", [](const QTextCharFormat &f) { return f.fontItalic(); }},
        {"N119", [](const QTextCharFormat &f) { return f.fontUnderline(); }},
        {"N118", [](const QTextCharFormat &f) { return f.fontStrikeOut(); }},
    };
    for (const auto &[id, has] : styles) {
        EXPECT_FALSE(checked(id)) << id;
        run(id);
        EXPECT_TRUE(checked(id)) << id;
        // The selection 0..4 covers "один"; position 5 is the first letter of "два", outside it.
        EXPECT_TRUE(has(formatAt(0)) && has(formatAt(3))) << id;
        EXPECT_FALSE(has(formatAt(5))) << id;
        // A single undo reverts the whole toggle, so the style goes in as one undo step.
        editor()->undo();
        EXPECT_FALSE(has(formatAt(0))) << id;
        // Reselects before the two runs so both apply to the same word; the second run clears what
        // the first set, and the check mark follows.
        select(0, 4);
        run(id);
        run(id); // off again
        EXPECT_FALSE(has(formatAt(0))) << id;
        EXPECT_FALSE(checked(id)) << id;
    }
}

TEST_F(FormatCommandsTest, WithoutASelectionTheWordAtTheCaretAndTheNextTextTakeIt)
{
    type(QStringLiteral("один два"));
    // The caret at 6 lies inside "два" (5 to 7), so bold goes onto that whole word and not onto
    // "один", and text typed at the word's end takes it too.
    select(6, 6);
    run("N116");
    EXPECT_FALSE(formatAt(3).font().bold());
    EXPECT_TRUE(formatAt(5).font().bold() && formatAt(7).font().bold());
    select(8, 8);
    type(QStringLiteral("ж"));
    EXPECT_TRUE(formatAt(8).font().bold());
}

TEST_F(FormatCommandsTest, CheckMarksFollowTheCaret)
{
    type(QStringLiteral("обычный\nжирный"));
    // Positions 8 to 14 cover the second paragraph "жирный"; 7 is the line break.
    select(8, 14);
    run("N116");
    run("N123");
    // On the left-aligned first line N122 is ticked. N122, N123 and N124 act as one exclusive
    // group, and N124 right-aligns only the caret's paragraph.
    select(2, 2);
    EXPECT_FALSE(checked("N116"));
    EXPECT_TRUE(checked("N122"));
    EXPECT_FALSE(checked("N123"));
    select(10, 10);
    EXPECT_TRUE(checked("N116"));
    EXPECT_TRUE(checked("N123"));
    EXPECT_FALSE(checked("N122"));
    EXPECT_FALSE(checked("N124"));
    run("N124");
    EXPECT_TRUE(checked("N124"));
    EXPECT_FALSE(checked("N123"));
    EXPECT_EQ(editor()->document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(editor()->document()->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    // Even clicking a ticked alignment leaves exactly one ticked.
    run("N124");
    EXPECT_TRUE(checked("N124"));
}

TEST_F(FormatCommandsTest, BulletsOnAndOffForTheSelectedParagraphs)
{
    type(QStringLiteral("раз\nдва\nтри"));
    // Positions 1 to 5 touch the first two lines ("раз" is 0 to 2, "два" 4 to 6), so only those
    // two become list items; 9 lies in "три".
    select(1, 5);
    run("N121");
    QTextDocument *document = editor()->document();
    EXPECT_NE(document->findBlockByNumber(0).textList(), nullptr);
    EXPECT_NE(document->findBlockByNumber(1).textList(), nullptr);
    EXPECT_EQ(document->findBlockByNumber(2).textList(), nullptr);
    EXPECT_TRUE(checked("N121"));
    select(9, 9);
    EXPECT_FALSE(checked("N121"));
    select(1, 5);
    run("N121");
    EXPECT_EQ(document->findBlockByNumber(0).textList(), nullptr);
    EXPECT_EQ(document->findBlockByNumber(1).textList(), nullptr);
    EXPECT_FALSE(checked("N121"));
    // A single undo brings both list items back.
    editor()->undo();
    EXPECT_NE(document->findBlockByNumber(0).textList(), nullptr);
}

TEST_F(FormatCommandsTest, FontAndColourDialogsApplyOnOkAndChangeNothingOnCancel)
{
    type(QStringLiteral("текст"));
    select(0, 5);
    const QStringList families = formatAt(0).font().families();
    // Counted before the cancelled dialogs to show that they add no undo step.
    const int steps = editor()->document()->availableUndoSteps();
    run("N21"); // cancelled
    run("N52");
    EXPECT_EQ(formatAt(0).font().families(), families);
    EXPECT_FALSE(formatAt(0).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(editor()->document()->availableUndoSteps(), steps);

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(17);
    font.setItalic(true);
    services.dialogs.fontAnswer = font;
    services.dialogs.colorAnswer = QColor(0x12, 0x80, 0xc0);
    run("N21");
    run("N52");
    EXPECT_EQ(formatAt(2).font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(formatAt(2).fontPointSize(), 17);
    EXPECT_TRUE(formatAt(2).fontItalic());
    EXPECT_EQ(formatAt(2).foreground().color(), QColor(0x12, 0x80, 0xc0));
    // The italic in the chosen font also ticks the italic item.
    EXPECT_TRUE(checked("N117"));
}

// "Шрифт..." and the settings window's font page open one dialog: what it
// took from the selection and what was chosen there is what "Применить" gives.
TEST_F(FormatCommandsTest, TheFontDialogIsSharedWithTheSettingsFontPage)
{
    type(QStringLiteral("один два"));
    select(0, 4);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(15);
    font.setBold(true);
    services.dialogs.fontAnswer = font;
    // The font is chosen through N21 on the first word; the settings page's Apply button then
    // gives that same font to the new selection.
    run("N21");
    select(5, 8);
    context->forms.settings->findChild<QPushButton *>(QStringLiteral("FontApply"))->click();
    EXPECT_EQ(formatAt(6).font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(formatAt(6).fontPointSize(), 15);
    EXPECT_TRUE(formatAt(6).font().bold());
}

TEST_F(FormatCommandsTest, TheBackgroundColourComesBackAfterARestart)
{
    services.dialogs.colorAnswer = QColor(0x20, 0x40, 0x60);
    run("N22");
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));
    doc().setModified(false);
    closeAndExit();
    // The colour is stored as one number with red in the low byte: 0x20 + 0x40·256 + 0x60·65536 =
    // 0x604020.
    EXPECT_EQ(setting(QStringLiteral("Font"), QStringLiteral("ColorBg")), QString::number(0x604020));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));
}

TEST_F(FormatCommandsTest, StylesAtTheCaretAreStoredAtExit)
{
    // Toggled with no text, so only the caret's style changes. At exit each style is stored as "1"
    // or "0", and after the restart the same items are ticked again.
    run("N116");
    run("N119");
    closeAndExit();
    EXPECT_EQ(setting(QStringLiteral("Font"), QStringLiteral("fsBold")), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("Font"), QStringLiteral("fsUnderline")), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("Font"), QStringLiteral("fsItalic")), QStringLiteral("0"));
    ASSERT_TRUE(startProgram());
    EXPECT_TRUE(checked("N116"));
    EXPECT_TRUE(checked("N119"));
    EXPECT_FALSE(checked("N117"));
}

TEST_F(FormatCommandsTest, ParagraphOpensTheSettingsOnTheParagraphPage)
{
    run("N111");
    SettingsWindow &settings = *context->forms.settings;
    EXPECT_TRUE(settings.isVisible());
    EXPECT_EQ(settings.windowTitle(), QStringLiteral("Настройка - Документ - Абзац"));
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).last(), QStringLiteral("Запуск настройки программы"));
}

} // namespace
