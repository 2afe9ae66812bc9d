/*
 * Tests the main window's status bar: its nine QLabel panels, their widths, and the texts they
 * show for date, time, the modified flag, insert or replace mode, the three lock keys and the
 * caret's line and column. The fixture starts the program before each test and clears the modified
 * flag before closing it. panels() runs one tick and then reads every panel through StatusPanels,
 * so each check sees the state set just before it. The texts are compared with the program's own
 * labels, as they stand.
 */
#include "support/ProgramFixture.h"

#include "app/LockStates.h"
#include "app/MainWindowTimers.h"
#include "app/StatusPanels.h"
#include "documents/Document.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

class StatusPanelsTest : public ProgramFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(startProgram()); }
    void TearDown() override
    {
        // Tests type into the document, so the modified flag is cleared before closeAndExit runs.
        main().document().setModified(false);
        closeAndExit();
    }
    QTextEdit *editor() { return main().document().richEdit(); }
    QStringList panels()
    {
        // Runs a tick first so the texts reflect the state just set, not what the previous tick
        // wrote.
        main().everyTick();
        QStringList out;
        for (int k = 0; k < StatusPanels::Count; ++k)
            out << main().timerDuties().statusPanels().text(k);
        return out;
    }
};

TEST_F(StatusPanelsTest, NinePanelsAtLeastAsWideAsDesignedAndWideEnoughForTheirTexts)
{
    // Looks the status bar up by object name and takes every QLabel under it; the loop below
    // indexes both lists up to 9, so the count must be exactly nine.
    const auto labels = main().findChild<QStatusBar *>(u"StatusBar1"_s)->findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 9);
    // Minimum widths per panel, index-aligned with the labels; widest holds the longest text each
    // panel must fit, and panel 7 gets an empty string, so only its designed width is really
    // checked.
    const QList<int> designed = {98, 94, 51, 50, 54, 57, 57, 110, 60};
    const QStringList widest = {u"Дата: 28.12.2028"_s, u"Время: 23:58:58"_s, u"Изменён"_s, u"Вставка"_s, u"Num Lock"_s,
                                u"Scroll Lock"_s,      u"Caps Lock"_s,       QString(),    u"9999:999"_s};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(labels[k]->width(), designed[k]);
        // contentsRect leaves out frame and margins, so the text has to fit the inner area, not
        // just the label's outer width.
        EXPECT_GE(labels[k]->contentsRect().width(), labels[k]->fontMetrics().horizontalAdvance(widest[k]));
    }
    EXPECT_EQ(main().findChild<QStatusBar *>(u"StatusBar1"_s)->toolTip(), u"Строка состояния"_s);
}

TEST_F(StatusPanelsTest, EachPanelFollowsItsState)
{
    // The cases run in order on one program and each starts from the state the previous one left,
    // so reordering them changes what the later ones expect.
    const struct
    {
        const char *name;
        std::function<void()> change;
        QStringList shown; // panels 0..6 and 8
    } cases[] = {
        {"fresh document",
         [] {},
         {u"Дата: 12.12.2026"_s, u"Время: 10:30:15"_s, {}, u"Вставка"_s, {}, {}, {}, u"1:1"_s}},
        {"modified, caret after two lines",
         [this] { editor()->insertPlainText(u"первая\nвторая строка"_s); },
         {u"Дата: 12.12.2026"_s, u"Время: 10:30:15"_s, u"Изменён"_s, u"Вставка"_s, {}, {}, {}, u"2:14"_s}},
        {"caret moved back, saved state",
         [this] {
             // The caret ends at "1:4": up to the first line, to its start, then three to the
             // right, so column 4 when counted from 1. Before this it stood at "2:14", after the
             // 13 characters of the second line.
             QTextCursor c = editor()->textCursor();
             c.movePosition(QTextCursor::Up);
             c.movePosition(QTextCursor::StartOfLine);
             c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
             editor()->setTextCursor(c);
             // Marking the document saved blanks panel 2 again on the next tick.
             main().document().setModified(false);
         },
         {u"Дата: 12.12.2026"_s, u"Время: 10:30:15"_s, {}, u"Вставка"_s, {}, {}, {}, u"1:4"_s}},
        {"lock keys on",
         [this] {
             // Lock states come from the fixture's keyboard service; the key click into the editor
             // makes the new states show on this tick, whereas case six, with no key pressed, has
             // to wait LockStates::MaxAgeMs.
             services.keyboard.num = true;
             services.keyboard.scroll = true;
             services.keyboard.caps = true;
             QTest::keyClick(editor(), Qt::Key_CapsLock);
         },
         {u"Дата: 12.12.2026"_s,
          u"Время: 10:30:15"_s,
          {},
          u"Вставка"_s,
          u"Num Lock"_s,
          u"Scroll Lock"_s,
          u"Caps Lock"_s,
          u"1:4"_s}},
        {"Caps Lock off again, a second later",
         [this] {
             services.keyboard.caps = false;
             QTest::keyClick(editor(), Qt::Key_CapsLock);
             // Advances the fixture's clock by one second, so only the seconds in the time panel
             // change.
             now = now.addSecs(1);
         },
         {u"Дата: 12.12.2026"_s,
          u"Время: 10:30:16"_s,
          {},
          u"Вставка"_s,
          u"Num Lock"_s,
          u"Scroll Lock"_s,
          {},
          u"1:4"_s}},
        {"Caps Lock switched in another program shows a moment later",
         [this] {
             services.keyboard.caps = true;
             // No key reaches this program, so the new Caps state appears only once
             // LockStates::MaxAgeMs has passed; the extra 20 ms gives margin.
             QTest::qWait(LockStates::MaxAgeMs + 20);
         },
         {u"Дата: 12.12.2026"_s,
          u"Время: 10:30:16"_s,
          {},
          u"Вставка"_s,
          u"Num Lock"_s,
          u"Scroll Lock"_s,
          u"Caps Lock"_s,
          u"1:4"_s}},
        {"Insert switched to replacing",
         [this] { QTest::keyClick(editor(), Qt::Key_Insert); },
         {u"Дата: 12.12.2026"_s,
          u"Время: 10:30:16"_s,
          {},
          u"Замена"_s,
          u"Num Lock"_s,
          u"Scroll Lock"_s,
          u"Caps Lock"_s,
          u"1:4"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        QStringList shown = panels();
        // Removes the last-key panel, which the key handler writes rather than the tick, leaving
        // the eight entries each case lists.
        shown.removeAt(StatusPanels::LastKeyPanel);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(StatusPanelsTest, InsertSwitchesModesAndShowsReplaceWhileHeld)
{
    QTest::keyClick(editor(), Qt::Key_Insert);
    EXPECT_TRUE(editor()->overwriteMode());
    // In overwrite mode, typing "ab", going Home and typing "X" replaces the "a", which gives
    // "Xb".
    EXPECT_EQ(panels().at(3), u"Замена"_s);
    QTest::keyClicks(editor(), u"ab"_s);
    QTest::keyClick(editor(), Qt::Key_Home);
    QTest::keyClicks(editor(), u"X"_s);
    EXPECT_EQ(main().document().plainText(), u"Xb"_s);

    // Pressed again and held: insert mode is back, but the key is down.
    QTest::keyPress(editor(), Qt::Key_Insert);
    EXPECT_FALSE(editor()->overwriteMode());
    // Panel 3 follows the held key as well as overwriteMode, so it keeps showing replace until the
    // release below.
    EXPECT_EQ(panels().at(3), u"Замена"_s);
    QTest::keyRelease(editor(), Qt::Key_Insert);
    EXPECT_EQ(panels().at(3), u"Вставка"_s);

    // Shift+Insert pastes and does not switch.
    QTest::keyClick(editor(), Qt::Key_Insert, Qt::ShiftModifier);
    // Shift+Insert leaves overwrite mode off and panel 3 unchanged.
    EXPECT_FALSE(editor()->overwriteMode());
    EXPECT_EQ(panels().at(3), u"Вставка"_s);
}

TEST_F(StatusPanelsTest, TheLastKeyPanelIsLeftToTheKeyHandler)
{
    // The tick that panels() runs must not overwrite this panel, so text put there directly
    // survives it.
    main().timerDuties().statusPanels().setText(StatusPanels::LastKeyPanel, u"Клавиша Enter"_s);
    EXPECT_EQ(panels().at(StatusPanels::LastKeyPanel), u"Клавиша Enter"_s);
}

} // namespace
