/*
 * Tests text search and replace. TextSearch::find returns a cursor selecting the next occurrence
 * from a position in either direction, or a null cursor when there is none. TextSearch::replaceAll
 * replaces every occurrence as one undo step and returns the count. The fixture tests open the
 * find dialog through the menu commands and press its buttons through the handler the scripted
 * dialogs capture, so selection, repeated search, replace and the not-found message are checked as
 * the user sees them.
 */
#include "support/DocumentFixture.h"

#include "editing/TextSearch.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Builds find options that by default search down, in any case and in any part of a word.
FindOptions options(const QString &text, bool down = true, bool wholeWord = false, bool matchCase = false)
{
    FindOptions o;
    o.text = text;
    o.down = down;
    o.wholeWord = wholeWord;
    o.matchCase = matchCase;
    return o;
}

// Whether the character at `position` is bold.
bool boldAt(QTextDocument &document, int position)
{
    QTextCursor at(&document);
    at.setPosition(position + 1);
    return at.charFormat().fontWeight() == QFont::Bold;
}

QTextCharFormat bold()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

// Where a search from `from` finds the text, -1 when it does not.
TEST(TextSearch, FindsByDirectionCaseAndWholeWord)
{
    // The positions are: "Кот" 0, "котёл" 4, line break 9, "кот_ок" 10, "КОТ" 17, "кот" 21, end
    // 24.
    QTextDocument document(QStringLiteral("Кот котёл\nкот_ок КОТ кот"));
    struct Case
    {
        const char *name;
        FindOptions options;
        int from;
        int found;
    };
    // Going down, a match counts if it starts at or after `from`, so from 1 the "Кот" at 0 is
    // passed. Whole word treats the underscore as a word character, so "кот_ок" gives no match.
    // Going up, a match must end at or before `from`: from 20 the "КОТ" ending at 20 is found, but
    // from 2 the "Кот" ending at 3 is not. Neither direction wraps.
    const Case cases[] = {
        {"any case, down from the start", options(QStringLiteral("кот")), 0, 0},
        {"down from inside a match", options(QStringLiteral("кот")), 1, 4},
        {"match case skips the capital", options(QStringLiteral("кот"), true, false, true), 1, 4},
        {"whole word skips котёл and кот_ок", options(QStringLiteral("кот"), true, true), 1, 17},
        {"whole word and case", options(QStringLiteral("кот"), true, true, true), 1, 21},
        {"on the next line", options(QStringLiteral("КОТ"), true, false, true), 0, 17},
        {"up from the end", options(QStringLiteral("кот"), false), 24, 21},
        {"up ends before the start point", options(QStringLiteral("кот"), false), 20, 17},
        {"up across a line", options(QStringLiteral("котё"), false), 12, 4},
        {"up whole word", options(QStringLiteral("кот"), false, true), 17, 0},
        {"down past the last: no wrap", options(QStringLiteral("кот")), 22, -1},
        {"up before the first: no wrap", options(QStringLiteral("кот"), false), 2, -1},
        {"absent", options(QStringLiteral("пёс")), 0, -1},
    };
    for (const Case &c : cases) {
        const QTextCursor found = TextSearch::find(&document, c.options, c.from);
        EXPECT_EQ(found.isNull() ? -1 : found.selectionStart(), c.found) << c.name;
        if (!found.isNull()) {
            // The selection is as long as the searched text, whatever case it matched.
            EXPECT_EQ(found.selectedText().size(), c.options.text.size()) << c.name;
        }
    }
}

TEST(TextSearch, ReplaceAllWithATextHoldingTheSearchedOneIsOneUndoStep)
{
    // Each "ab" is replaced by text that holds "ab", so the search has to go on after each
    // insertion; four occurrences give four replacements.
    QTextDocument document(QStringLiteral("ab Ab\nxab ab"));
    FindOptions o = options(QStringLiteral("ab"));
    o.replacement = QStringLiteral("[ab]");
    EXPECT_EQ(TextSearch::replaceAll(&document, o), 4);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("[ab] [ab]\nx[ab] [ab]"));
    // One undo takes back all four.
    document.undo();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("ab Ab\nxab ab"));

    o.wholeWord = true;
    o.matchCase = true;
    // Whole word and match case leave only the first and last "ab": "Ab" differs in case and "xab"
    // is part of a word.
    EXPECT_EQ(TextSearch::replaceAll(&document, o), 2);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("[ab] Ab\nxab [ab]"));
    o.text = QStringLiteral("нет");
    EXPECT_EQ(TextSearch::replaceAll(&document, o), 0);
}

// A line of mixed formatting keeps each run's format; only the replaced
// text takes the format of the occurrence it replaces.
TEST(TextSearch, ReplaceAllKeepsTheFormattingAroundEachOccurrence)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("кот "), bold());
    cursor.insertText(QStringLiteral("и кот"), QTextCharFormat());
    FindOptions o = options(QStringLiteral("кот"));
    o.replacement = QStringLiteral("котик");
    EXPECT_EQ(TextSearch::replaceAll(&document, o), 2);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("котик и котик"));
    // Each "котик" takes the format of the "кот" it replaced, so the first is bold. The bold space
    // at 5 stays bold, and the second occurrence and the plain text stay plain.
    EXPECT_TRUE(boldAt(document, 0) && boldAt(document, 4) && boldAt(document, 5));
    EXPECT_FALSE(boldAt(document, 6) || boldAt(document, 8) || boldAt(document, 12));
}

// Lines of one format each keep it; the lines inside a table and after it
// are found at their places, so each replacement lands on its occurrence.
TEST(TextSearch, ReplaceAllKeepsEachLinesFormatAndFindsTheLinesOfATable)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("жирный кот"), bold());
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(QStringLiteral("кот простой"));
    // The two table cells become blocks of their own and the last text follows the table, giving
    // five blocks in all.
    cursor.insertTable(1, 2);
    cursor.insertText(QStringLiteral("кот в таблице"));
    cursor.movePosition(QTextCursor::NextCell);
    cursor.insertText(QStringLiteral("и кот"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("после кот"));

    FindOptions o = options(QStringLiteral("кот"));
    o.replacement = QStringLiteral("котик");
    EXPECT_EQ(TextSearch::replaceAll(&document, o), 5);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << block.text();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("жирный котик"), QStringLiteral("котик простой"),
                                  QStringLiteral("котик в таблице"), QStringLiteral("и котик"),
                                  QStringLiteral("после котик")}));
    // "жирный котик" spans 0 to 11, so 11 is the last letter of the replacement; 13 and 17 lie in
    // the plain second line.
    EXPECT_TRUE(boldAt(document, 0) && boldAt(document, 11));
    EXPECT_FALSE(boldAt(document, 13) || boldAt(document, 17));
    // One undo restores both the first and the last block.
    document.undo();
    EXPECT_EQ(document.begin().text(), QStringLiteral("жирный кот"));
    EXPECT_EQ(document.lastBlock().text(), QStringLiteral("после кот"));
}

class SearchTest : public DocumentFixture
{
protected:
    // Presses a button of the open find dialog; the test fails when no dialog has registered a
    // handler.
    void press(FindAction action, const FindOptions &o)
    {
        ASSERT_TRUE(services.dialogs.findHandler);
        services.dialogs.findHandler(action, o);
    }
    QTextCursor selection() { return doc().richEdit()->textCursor(); }
};

TEST_F(SearchTest, FindSelectsEachNextOccurrenceAndSaysWhenThereIsNone)
{
    type(QStringLiteral("один два один два"));
    caretAt(0);
    run("N61");
    ASSERT_EQ(services.dialogs.findDialogs.size(), 1);
    // The flag is false for the dialog N61 opens and true for the one N63 opens.
    EXPECT_FALSE(services.dialogs.findDialogs.last().first);
    press(FindAction::FindNext, options(QStringLiteral("два")));
    EXPECT_EQ(selection().selectionStart(), 5);
    EXPECT_EQ(selection().selectedText(), QStringLiteral("два"));

    // F3 repeats it without the dialog.
    run("N62");
    // N62 searches down from the current selection and finds the "два" at 14.
    EXPECT_EQ(selection().selectionStart(), 14);
    EXPECT_EQ(services.dialogs.findDialogs.size(), 1);
    run("N62");
    // There is no wrap to the start, and the message names the searched text.
    EXPECT_EQ(services.dialogs.texts(), QStringList{QStringLiteral("Text not found: \"два\"")});
    EXPECT_EQ(selection().selectionStart(), 14); // the selection stays

    // The dialog opens again with the last search.
    run("N61");
    EXPECT_EQ(services.dialogs.findDialogs.last().second.text, QStringLiteral("два"));
}

TEST_F(SearchTest, FirstSearchAlwaysStartsAtTheBeginning)
{
    type(QStringLiteral("один два один два"));
    // Opened through N60, each FindNext starts from the start of the text, so pressing twice
    // selects position 0 both times.
    run("N60");
    press(FindAction::FindNext, options(QStringLiteral("один")));
    EXPECT_EQ(selection().selectionStart(), 0);
    press(FindAction::FindNext, options(QStringLiteral("один")));
    EXPECT_EQ(selection().selectionStart(), 0);
    // "Найти..." searches on from the selection again.
    run("N61");
    press(FindAction::FindNext, options(QStringLiteral("один")));
    // From the selection at 0, the next "один" is at 9.
    EXPECT_EQ(selection().selectionStart(), 9);
}

TEST_F(SearchTest, ReplaceReplacesTheSelectedOccurrenceAndMovesOn)
{
    type(QStringLiteral("кот и кот и кот"));
    caretAt(0);
    run("N63");
    EXPECT_TRUE(services.dialogs.findDialogs.last().first);
    FindOptions o = options(QStringLiteral("кот"));
    o.replacement = QStringLiteral("пёс");
    // Nothing selected yet: the first press only finds.
    press(FindAction::Replace, o);
    EXPECT_EQ(doc().plainText(), QStringLiteral("кот и кот и кот"));
    EXPECT_EQ(selection().selectionStart(), 0);
    // The second press replaces the selected "кот" and selects the next one, at 6.
    press(FindAction::Replace, o);
    EXPECT_EQ(doc().plainText(), QStringLiteral("пёс и кот и кот"));
    EXPECT_EQ(selection().selectionStart(), 6);
    EXPECT_EQ(selection().selectedText(), QStringLiteral("кот"));
}

TEST_F(SearchTest, ReplaceAllIsOneUndoStepAndSaysWhenNothingMatched)
{
    type(QStringLiteral("a A a"));
    run("N63");
    FindOptions o = options(QStringLiteral("a"), true, false, true);
    o.replacement = QStringLiteral("aa");
    // Match case keeps the capital "A", so only the two lower-case ones double.
    press(FindAction::ReplaceAll, o);
    EXPECT_EQ(doc().plainText(), QStringLiteral("aa A aa"));
    EXPECT_TRUE(doc().isModified());
    doc().richEdit()->undo();
    EXPECT_EQ(doc().plainText(), QStringLiteral("a A a"));

    o.text = QStringLiteral("b");
    press(FindAction::ReplaceAll, o);
    EXPECT_EQ(services.dialogs.texts(), QStringList{QStringLiteral("Text not found: \"b\"")});
    // The not-found message is of the information kind.
    EXPECT_EQ(services.dialogs.messages.last().kind, MessageKind::Information);
}

} // namespace
