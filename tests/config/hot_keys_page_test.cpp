/*
 * Checks how shortcut codes are built from key combinations, and how the hot-key settings page
 * shows, captures and stores them. The page tests start the whole program. They edit ShortcutField
 * widgets reached through HotKeysPage::field and press the accept button. They then compare the
 * [Hot] section of the settings file with the shortcuts that the command registry really binds. A
 * page edit reaches the commands only after accept.
 */
#include "support/ProgramFixture.h"

#include "base/CommandRegistry.h"
#include "base/HotKeyTable.h"
#include "config/ShortcutCode.h"
#include "config/settings/HotKeysPage.h"
#include "config/settings/SettingsWindow.h"
#include "config/settings/ShortcutField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// A Cyrillic letter must give the code of the key it shares, not its own character. Each expected
// code is the modifier bits ORed with that key's value, so Ctrl with the second letter gives Ctrl
// | 'S'.
TEST(ShortcutCodeTest, ARussianLetterIsTheKeyItStandsOn)
{
    const struct
    {
        char16_t letter;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {u'С', Qt::ControlModifier, ShortcutCode::Ctrl | 'C'},
        {u'Ы', Qt::ControlModifier, ShortcutCode::Ctrl | 'S'},
        {u'Я', Qt::ControlModifier | Qt::AltModifier, ShortcutCode::Ctrl | ShortcutCode::Alt | 'Z'},
        {u'Х', Qt::ShiftModifier, ShortcutCode::Shift | 0xDB},
        {u'Ё', Qt::ControlModifier, ShortcutCode::Ctrl | 0xC0},
        {u'Ю', Qt::ControlModifier, ShortcutCode::Ctrl | 0xBE},
    };
    for (const auto &c : cases) {
        // The cases differ only in data, so the trace names the failing letter.
        SCOPED_TRACE(QString(QChar(c.letter)).toStdString());
        EXPECT_EQ(ShortcutCode::fromKeyCombination(QKeyCombination(c.modifiers, Qt::Key(c.letter))), c.code);
    }
}

class HotKeysPageTest : public ProgramFixture
{
protected:
    // Each test needs a running program, and ASSERT stops the test at once if the start fails.
    void SetUp() override { ASSERT_TRUE(startProgram()); }
    void TearDown() override
    {
        // A failed start leaves no program to close.
        if (program)
            closeAndExit();
    }
    SettingsWindow &settings() { return *program->forms().settings; }
    HotKeysPage &page() { return *settings().findChild<HotKeysPage *>(); }
    QAction *command(int number)
    {
        // Maps a hot-key row number to its command id and then to the live action, so the checks
        // see what the main window binds.
        return main().commandRegistry().action(CommandTable::idOf(*CommandTable::hotRow(number)));
    }
    void accept() { settings().findChild<QPushButton *>(QStringLiteral("HotKeyAccept"))->click(); }
    void press(ShortcutField *field, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        // Sent straight to the field, so the key press needs neither focus nor a shown window.
        QApplication::sendEvent(field, &event);
    }
};

TEST_F(HotKeysPageTest, FieldsShowThePageDefaultsAndCaptureTheCombinationPressed)
{
    // Before any edit, each of the HotKeyTable::Count fields holds its page default.
    for (int n = 1; n <= HotKeyTable::Count; ++n)
        ASSERT_EQ(page().field(n)->code(), HotKeyTable::pageDefault(n)) << n;
    // "Вниз": Ctrl+D on the page, none on the command until accepted.
    EXPECT_EQ(page().field(105)->code(), ShortcutCode::Ctrl | 'D');
    // The page default is not bound to the command until accept.
    EXPECT_TRUE(command(105)->shortcut().isEmpty());
    EXPECT_EQ(page().field(1)->text(), QKeySequence(QStringLiteral("Ctrl+N")).toString(QKeySequence::NativeText));

    ShortcutField *field = page().field(4);
    // A modifier pressed alone is no combination and leaves the code at 0.
    press(field, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(field->code(), 0);
    press(field, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->code(), ShortcutCode::Ctrl | ShortcutCode::Shift | 'K');
    // Backspace clears the field to 0, which is shown with the empty caption.
    press(field, Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_EQ(field->code(), 0);
    EXPECT_EQ(field->text(), QStringLiteral("Нет"));
}

TEST_F(HotKeysPageTest, AcceptWritesEveryKeyAndGivesTheCommandsTheirShortcutsAtOnce)
{
    // setCode skips key capture, so this test checks only what accept does.
    page().field(105)->setCode(0);
    page().field(11)->setCode(ShortcutCode::Ctrl | 'Q');
    // The same shortcut twice is stored as it is.
    page().field(4)->setCode(ShortcutCode::Ctrl | 'Q');
    accept();

    // Accept writes every field, edited or not, as the decimal text of its code.
    for (int n = 1; n <= HotKeyTable::Count; ++n)
        ASSERT_EQ(setting(QStringLiteral("Hot"), HotKeyTable::key(n)), QString::number(page().field(n)->code())) << n;
    EXPECT_EQ(setting(QStringLiteral("Hot"), QStringLiteral("Hot105")), QStringLiteral("0"));
    EXPECT_EQ(setting(QStringLiteral("Hot"), QStringLiteral("Hot4")), QString::number(ShortcutCode::Ctrl | 'Q'));
    EXPECT_TRUE(command(105)->shortcut().isEmpty());
    EXPECT_EQ(command(11)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(command(4)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(main().action(QStringLiteral("N216"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

    // And after a restart.
    closeAndExit();
    // After a restart, both the bound shortcut and the field come back from the stored file.
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(command(11)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(page().field(11)->code(), ShortcutCode::Ctrl | 'Q');
    EXPECT_EQ(page().field(105)->code(), 0);
}

} // namespace
