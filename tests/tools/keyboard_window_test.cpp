/*
 * Drives the on-screen keyboard tool through a started program. Each test opens it with the main
 * window's N126 action, clicks its buttons by object name, and then checks the main document, the
 * key labels, the layout controls and what the fixture's dialog and keyboard services record. The
 * key() helper turns the numbers below into SpeedButton names, and window() can be used only after
 * open() has started the program. Together the tests show three things: typed characters always
 * land at the end of the document, Caps Lock, Shift and the layout are window state that survives
 * closing, and the lock menu rebuilds its items each time it is about to show.
 */
#include "tool_window_fixture.h"

#include "documents/Document.h"
#include "tools/KeyboardWindow.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// These numbers are the suffixes of the keyboard window's SpeedButton object names, so key(kQ)
// finds the button named SpeedButton16.
constexpr int kQ = 16, kDigit1 = 2, kLeftBracket = 26, kBackspace = 14, kEnter = 41, kCaps = 29, kSpace = 57, kAlt = 56,
              kLeftShift = 42, kRightShift = 53;

class KeyboardWindowTest : public ToolWindowFixture
{
protected:
    // This reads the form from the program context, so it is valid only after open() has started
    // the program.
    KeyboardWindow &window() { return *context->forms.keyboard; }
    QPushButton *key(int number)
    {
        // The name is built as "SpeedButton" plus the number, and control() records a test failure
        // naming the button if no such child exists.
        return control<QPushButton>(&window(), ("SpeedButton" + std::to_string(number)).c_str());
    }
    QString text() { return main().document().plainText(); }
    void open()
    {
        ASSERT_TRUE(startProgram());
        // The N126 action of the main window opens the keyboard window and writes the log line
        // that the first test reads back.
        trigger("N126");
    }
};

TEST_F(KeyboardWindowTest, OpensFromItsCommandAndTypesAtTheEndOfTheDocument)
{
    open();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isModal());
    EXPECT_TRUE(window().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(lastLogEntry(), QStringLiteral("Запуск утилиты \"Виртуальная клавиатура\""));

    // The caret is moved to position 3, but the expected texts below show every click still
    // appends at the end of the document.
    main().document().richEdit()->setPlainText(QStringLiteral("начало конец"));
    // The caret in the middle does not matter.
    QTextCursor caret = main().document().richEdit()->textCursor();
    caret.setPosition(3);
    main().document().richEdit()->setTextCursor(caret);
    for (int button : {kQ, kDigit1, kLeftBracket})
        key(button)->click();
    // Lower case with Caps Lock off: Q gives й and the bracket key gives х, so "начало конец"
    // becomes "начало конецй1х".
    EXPECT_EQ(text(), QStringLiteral("начало конецй1х"));
    key(kCaps)->click();
    for (int button : {kQ, kDigit1, kLeftBracket, kSpace})
        key(button)->click();
    // With Caps Lock on the letters come out capital, while the digit key still gives 1; Caps Lock
    // does not act as Shift.
    EXPECT_EQ(text(), QStringLiteral("начало конецй1хЙ1Х "));
    key(kBackspace)->click();
    key(kEnter)->click();
    // Backspace removes the trailing space just typed, and Enter then appends a line break at the
    // end.
    EXPECT_EQ(text(), QStringLiteral("начало конецй1хЙ1Х\n"));
    EXPECT_TRUE(main().document().isModified());
    exitRun();
}

TEST_F(KeyboardWindowTest, BackspaceOnAnEmptyDocumentLeavesItEmpty)
{
    open();
    // Backspace on an empty document must leave it empty rather than fail.
    key(kBackspace)->click();
    EXPECT_EQ(text(), QString());
    exitRun();
}

TEST_F(KeyboardWindowTest, LabelsIndicatorsAndTheLayoutControlsFollowTheState)
{
    open();
    // The indicator is looked up again on each call, so every check reads the label as it is at
    // that moment.
    const auto indicator = [this] { return control<QLabel>(&window(), "CapsLockState"); };
    EXPECT_EQ(key(kQ)->text(), QStringLiteral("й"));
    EXPECT_EQ(key(kSpace)->text(), QStringLiteral("Пробел"));
    EXPECT_EQ(indicator()->text(), QStringLiteral("Выкл."));
    // At start the Russian layout is selected both by RadioButton2 and by the checked N7 menu
    // action.
    EXPECT_TRUE(control<QRadioButton>(&window(), "RadioButton2")->isChecked());
    EXPECT_TRUE(control<QAction>(&window(), "N7")->isChecked());

    key(kCaps)->click();
    EXPECT_EQ(key(kQ)->text(), QStringLiteral("Й"));
    EXPECT_EQ(indicator()->text(), QStringLiteral("Вкл."));
    EXPECT_TRUE(indicator()->font().bold());

    // A Shift click latches: the key turns bold and the digit key shows "!" until the second click
    // releases it.
    key(kRightShift)->click();
    EXPECT_TRUE(key(kRightShift)->font().bold());
    EXPECT_EQ(key(kDigit1)->text(), QStringLiteral("!"));
    key(kRightShift)->click();
    EXPECT_FALSE(key(kRightShift)->font().bold());

    // Alt then Shift: Russian to Translit, shown everywhere.
    key(kAlt)->click();
    key(kLeftShift)->click();
    // Alt followed by Left Shift moves the layout from Russian to Translit, and both the radio
    // button and the menu action follow.
    EXPECT_TRUE(control<QRadioButton>(&window(), "RadioButton3")->isChecked());
    EXPECT_TRUE(control<QAction>(&window(), "N8")->isChecked());
    EXPECT_EQ(key(kSpace)->text(), QStringLiteral("Probel"));

    // N6 chooses a layout in which the Q key reads "Q"; it is a capital only because Caps Lock is
    // still on.
    control<QAction>(&window(), "N6")->trigger();
    EXPECT_EQ(key(kQ)->text(), QStringLiteral("Q")) << "Caps Lock is still on";
    control<QRadioButton>(&window(), "RadioButton2")->click();
    EXPECT_EQ(window().state().layout(), KeyboardLayouts::Layout::Russian);
    // In the Russian layout these two buttons are disabled.
    EXPECT_FALSE(control<QPushButton>(&window(), "SpeedButton54")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(&window(), "SpeedButton61")->isEnabled());

    // The state survives hiding.
    window().close();
    trigger("N126");
    // Reopening with N126 must find Caps Lock still on, since closing only hides the window.
    EXPECT_TRUE(window().state().capsLock());
    exitRun();
}

TEST_F(KeyboardWindowTest, ClearAsksThenEmptiesTheDocument)
{
    open();
    main().document().richEdit()->setPlainText(QStringLiteral("текст"));
    // The dialog service hands out queued answers in order, so Cancel answers the confirmation and
    // the text must stay.
    services.dialogs.answers = {MessageAnswer::Cancel};
    control<QPushButton>(&window(), "SpeedButton62")->click();
    EXPECT_EQ(text(), QStringLiteral("текст"));
    EXPECT_EQ(services.dialogs.messages.value(0).kind, MessageKind::Information);
    EXPECT_EQ(services.dialogs.texts(), QStringList{QStringLiteral("Вы точно хотите очистить текущий документ?")});

    services.dialogs.answers = {MessageAnswer::Ok};
    // The N1 action goes through the same confirmation; answered with Ok, it empties the document.
    control<QAction>(&window(), "N1")->trigger();
    EXPECT_EQ(text(), QString());
    exitRun();
}

TEST_F(KeyboardWindowTest, TheLockMenuPressesTheSystemKeysOrSaysItCannot)
{
    open();
    QMenu *locks = window().lockMenu();
    // The menu refreshes its items in its aboutToShow handler, so the test emits the signal itself
    // before it reads or triggers them.
    Q_EMIT locks->aboutToShow();
    control<QAction>(&window(), "NumLock1")->trigger();
    EXPECT_TRUE(services.keyboard.num);
    // Pressing the system Num Lock through the service must not change the virtual keyboard's own
    // lock state.
    EXPECT_FALSE(window().state().capsLock()) << "the virtual keyboard's own Caps Lock is another one";

    services.keyboard.available = false;
    Q_EMIT locks->aboutToShow();
    // When the keyboard service reports itself unavailable, every item is disabled and its text
    // ends with the unavailable suffix.
    for (QAction *item : locks->actions()) {
        EXPECT_FALSE(item->isEnabled());
        EXPECT_TRUE(item->text().endsWith(QStringLiteral(" (недоступно)"))) << item->text().toStdString();
    }
    services.keyboard.available = true;
    Q_EMIT locks->aboutToShow();
    // After the service becomes available again, the next refresh restores the plain item texts.
    EXPECT_EQ(control<QAction>(&window(), "CapsLock1")->text(), QStringLiteral("Нажать Caps Lock"));
    exitRun();
}

} // namespace
