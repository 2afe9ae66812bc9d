/*
 * Drives the text-transform commands of a running program through DocumentFixture and checks the
 * document text, the modified flag, the undo stack and the scripted dialogs. Each test sets up
 * text by typing, with setPlainText or by loading a file. It then places the caret or a selection,
 * triggers a command by id with run, and compares text(), often undoing once to show the change
 * was a single undo step. Answers to questions are queued in services.dialogs.answers before the
 * run, and the shown messages are read back from services.dialogs.messages. Further tests cover
 * the caret jumps, the read-only guard and the plain and formatted display with its file reload.
 */
#include "support/DocumentFixture.h"

#include "config/IniFile.h"
#include "config/SettingsKeys.h"
#include "config/TextCodec.h"

#include <QAction>

namespace {

class TextTransformCommandsTest : public DocumentFixture
{
protected:
    // Undoes through the rich edit widget, so one call reverts exactly one of its undo steps; the
    // tests rely on this to prove a command made a single step.
    void undo() { doc().richEdit()->undo(); }
};

TEST_F(TextTransformCommandsTest, TheSelectionIsRewrittenInOneUndoStep)
{
    // Each case names a command id, the starting text and the expected text; the conversion ids
    // appear in pairs with swapped before and after, so each direction is checked against the
    // other's output.
    const struct
    {
        const char *id;
        QString before;
        QString after;
    } cases[] = {
        {"N149", QStringLiteral("Привет"), QStringLiteral("ПРИВЕТ")},
        {"N150", QStringLiteral("ЁЛКА"), QStringLiteral("ёлка")},
        {"InvertCase", QStringLiteral("ПрИвЕт"), QStringLiteral("пРиВеТ")},
        {"ANSIOem1", QStringLiteral("А"), TextCodec::fromCp1251("\x80")},
        {"OemANSI1", TextCodec::fromCp1251("\x80"), QStringLiteral("А")},
        {"ANSIUTF81", QStringLiteral("Я"), TextCodec::fromCp1251("\xD0\xAF")},
        {"UTF8ANSI1", TextCodec::fromCp1251("\xD0\xAF"), QStringLiteral("Я")},
    };
    for (const auto &c : cases) {
        // The brackets let select(1, size) cover only the case's text, and the comparison then
        // proves the characters outside the selection are untouched; for "Привет" the selection
        // covers positions 1 to 7 of an 8-character text.
        doc().setPlainText(QStringLiteral("<") + c.before + QStringLiteral(">"));
        // Cleared here so the isModified check below can only be true because the command changed
        // the document.
        doc().setModified(false);
        select(1, int(c.before.size()));
        run(c.id);
        EXPECT_EQ(text(), QStringLiteral("<") + c.after + QStringLiteral(">")) << c.id;
        EXPECT_TRUE(doc().isModified()) << c.id;
        // One undo must bring back the bracketed original, which holds only if the command
        // replaced the selection within a single edit block.
        undo();
        EXPECT_EQ(text(), QStringLiteral("<") + c.before + QStringLiteral(">")) << c.id;
    }
    // With a selection present no case may ask or report anything, so the message list stays empty
    // across all seven cases.
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
}

TEST_F(TextTransformCommandsTest, WithNothingSelectedTheWholeTextIsConvertedOnlyAfterYes)
{
    type(QStringLiteral("первая строка\nвторая"));
    // The whole text is made bold so the test can see that the conversion drops the formatting and
    // that undo restores it.
    QTextCursor all(doc().richEdit()->document());
    all.select(QTextCursor::Document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    all.mergeCharFormat(bold);
    doc().setModified(false);
    // A bare caret with no selection makes the command ask whether to convert the whole text.
    caretAt(3);

    // Answering No must leave the text, the bold and the modified flag as they were, after exactly
    // one Yes/No warning.
    services.dialogs.answers << MessageAnswer::No;
    run("N149");
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(services.dialogs.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(services.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(services.dialogs.messages[0].text,
              QStringLiteral("Не выделен текст для выполнения операции!\r\rВыполнить операцию для всего текста?"));
    EXPECT_EQ(text(), QStringLiteral("первая строка\nвторая"));
    EXPECT_FALSE(doc().isModified());

    // Yes converts every line, both before and after the newline, and leaves the text without the
    // bold; one undo brings back both the text and the bold.
    services.dialogs.answers << MessageAnswer::Yes;
    run("N149");
    EXPECT_EQ(text(), QStringLiteral("ПЕРВАЯ СТРОКА\nВТОРАЯ"));
    EXPECT_TRUE(doc().isModified());
    EXPECT_FALSE(boldAtStart(doc())); // the formatting is gone
    undo();
    EXPECT_EQ(text(), QStringLiteral("первая строка\nвторая"));
    EXPECT_TRUE(boldAtStart(doc()));
}

// An opened plain text is converted line by line when the line ends stay
// put: the result, the caret at the end and the one undo step are those of
// replacing the whole text.
TEST_F(TextTransformCommandsTest, TheWholePlainTextIsConvertedLineByLineAsOneUndoStep)
{
    // Among the cases are an empty line, a trailing newline and a text that N150 leaves as it was;
    // even that last case must leave the document modified and undo to the original.
    const struct
    {
        const char *id;
        QString before;
        QString after;
    } cases[] = {
        {"N149", QStringLiteral("abc\nПривет мир\n\n123\nконец"), QStringLiteral("ABC\nПРИВЕТ МИР\n\n123\nКОНЕЦ")},
        {"N150", QStringLiteral("123\nЁЛКА\n"), QStringLiteral("123\nёлка\n")},
        {"N150", QStringLiteral("уже строчные\n123"), QStringLiteral("уже строчные\n123")}, // nothing changes
        {"ANSIOem1", QStringLiteral("x\nА\nА"),
         QStringLiteral("x\n") + TextCodec::fromCp1251("\x80") + QStringLiteral("\n") + TextCodec::fromCp1251("\x80")},
        {"ANSIUTF81", QStringLiteral("x\nЯ\n"),
         QStringLiteral("x\n") + TextCodec::fromCp1251("\xD0\xAF") + QStringLiteral("\n")},
    };
    for (const auto &c : cases) {
        // Each case writes its text as UTF-8 and loads it anew with loadDirect before the command
        // runs.
        folder.write(QStringLiteral("lines.txt"), c.before.toUtf8());
        ASSERT_TRUE(doc().loadDirect(folder.path(QStringLiteral("lines.txt"))).ok);
        caretAt(1);
        // Queued before run because the scripted dialog answers at the moment the command asks,
        // inside run.
        services.dialogs.answers << MessageAnswer::Yes;
        run(c.id);
        EXPECT_EQ(text(), c.after) << c.id;
        // The caret ends after the last character: for the first case after.size() is 25, three
        // for "ABC", four newlines, ten for "ПРИВЕТ МИР", three digits and five for "КОНЕЦ".
        EXPECT_EQ(caret(), c.after.size()) << c.id;
        EXPECT_TRUE(doc().isModified()) << c.id;
        undo();
        EXPECT_EQ(text(), c.before) << c.id;
    }
}

TEST_F(TextTransformCommandsTest, TextThatIsNotUtf8IsLeftAsItIsAndTheUserIsTold)
{
    type(QStringLiteral("Привет"));
    doc().setModified(false);
    // UTF8ANSI1 on text that is not a UTF-8 byte form keeps the text and the modified flag and
    // shows one Information message.
    select(0, 6);
    run("UTF8ANSI1");
    EXPECT_EQ(text(), QStringLiteral("Привет"));
    EXPECT_FALSE(doc().isModified());
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(services.dialogs.messages[0].kind, MessageKind::Information);

    // The whole text likewise: nothing is wiped.
    caretAt(0);
    // In the whole-text path the count reaches 3: the earlier information, the Yes/No warning
    // answered Yes and a second information, with the text still kept.
    services.dialogs.answers << MessageAnswer::Yes;
    run("UTF8ANSI1");
    EXPECT_EQ(text(), QStringLiteral("Привет"));
    EXPECT_FALSE(doc().isModified());
    EXPECT_EQ(services.dialogs.messages.size(), 3);
}

TEST_F(TextTransformCommandsTest, AReadOnlyDocumentIsNotRewritten)
{
    type(QStringLiteral("текст"));
    select(0, 5);
    // N50 runs before and after the check; the assert in between shows the first run left the
    // document read-only, so N149 must not change the selected text.
    run("N50");
    ASSERT_TRUE(doc().isReadOnly());
    run("N149");
    EXPECT_EQ(text(), QStringLiteral("текст"));
    run("N50");
}

TEST_F(TextTransformCommandsTest, TheCaretJumpsToTheStartTheEndAndItsMirror)
{
    type(QStringLiteral("0123456789\nabcdefghij")); // 21 characters
    caretAt(0);
    // From 0 the jump lands on 21 and from 21 back on 0, the mirror being the text length minus
    // the caret.
    run("N239");
    EXPECT_EQ(caret(), 21);
    run("N239");
    EXPECT_EQ(caret(), 0);
    // The mirror is taken from the selection's start: 21 - 4 = 17, and the selection is dropped.
    select(4, 3); // the selection's start counts, and the selection goes
    run("N239");
    EXPECT_EQ(caret(), 17);
    EXPECT_FALSE(doc().richEdit()->textCursor().hasSelection());
    // From 17, N240 goes to the start (0) and N238 then goes to the end (21).
    run("N240");
    EXPECT_EQ(caret(), 0);
    run("N238");
    EXPECT_EQ(caret(), 21);
}

TEST_F(TextTransformCommandsTest, PlainDisplayOfANewDocumentOnlyChangesTheMode)
{
    type(QStringLiteral("несохранённый"));
    // A document never saved has no file to reload, so N159 only switches to plain-text mode: the
    // text stays and no message is shown; N160 switches back.
    run("N159");
    EXPECT_TRUE(doc().isPlainTextMode());
    EXPECT_EQ(text(), QStringLiteral("несохранённый"));
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
    run("N160");
    EXPECT_FALSE(doc().isPlainTextMode());
}

TEST_F(TextTransformCommandsTest, PlainAndFormattedDisplayReloadTheFileAndCountItAsOpened)
{
    folder.write(QStringLiteral("letter.rtf"), QByteArray("{\\rtf1\\ansi {\\b Bold} words\\par}"));
    chooseOpen(QStringLiteral("letter.rtf"));
    commands().open();
    ASSERT_EQ(text(), QStringLiteral("Bold words"));
    // Baselines taken after the first open: the Open counter in Settings.ini section Form and the
    // number of entries in Temp/Open.log.
    const int opened = setting(QStringLiteral("Form"), QStringLiteral("Open")).toInt();
    const qsizetype openLines = folder.logEntries(QStringLiteral("Temp/Open.log")).size();

    // N159 reloads the file as plain text, so the raw RTF markup becomes the text, the document is
    // unmodified, and the reload counts as one more open with its own log entry.
    run("N159");
    EXPECT_TRUE(doc().isPlainTextMode());
    EXPECT_TRUE(text().startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_FALSE(doc().isModified());
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Open")).toInt(), opened + 1);
    const QStringList lines = folder.logEntries(QStringLiteral("Temp/Open.log"));
    ASSERT_EQ(lines.size(), openLines + 1);
    EXPECT_EQ(lines.last(), QStringLiteral("Открыт файл: ") + folder.path(QStringLiteral("letter.rtf")));

    // N160 reloads it formatted: the markup is read again, the bold comes back and the counter
    // reaches opened + 2.
    run("N160");
    EXPECT_EQ(text(), QStringLiteral("Bold words"));
    EXPECT_TRUE(boldAtStart(doc()));
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Open")).toInt(), opened + 2);
}

TEST_F(TextTransformCommandsTest, UnsavedEditsAreNotThrownAwayByTheReload)
{
    folder.write(QStringLiteral("note.txt"), QByteArray("on disk"));
    chooseOpen(QStringLiteral("note.txt"));
    commands().open();
    type(QStringLiteral("edited "));
    // The typed text makes the reload ask about unsaved edits; Cancel stops it, so the edits and
    // the modified flag stay after the one question.
    services.dialogs.answers << MessageAnswer::Cancel;
    run("N159");
    EXPECT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(text(), QStringLiteral("edited on disk"));
    EXPECT_TRUE(doc().isModified());

    services.dialogs.answers << MessageAnswer::Yes; // saved, then shown anew
    // Yes saves the edits to note.txt first and then reloads it, so the shown text equals the
    // saved file and the document ends unmodified.
    run("N160");
    EXPECT_TRUE(folder.read(QStringLiteral("note.txt")).startsWith("edited on disk"));
    EXPECT_EQ(text(), QStringLiteral("edited on disk"));
    EXPECT_FALSE(doc().isModified());
}

} // namespace
