/*
 * Checks the calculator window as the user meets it. The window opens by a command or by a
 * shortcut the user set, and is driven by clicking its numbered SpeedButton keys or by typing. Its
 * line edits show the chain, and errors go to the dialog service. Each test starts the program
 * through ToolWindowFixture, reaches the window through context->forms, and ends with exitRun.
 */
#include "tool_window_fixture.h"

#include "tools/CalculatorWindow.h"

#include "documents/Document.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

class CalculatorWindowTest : public ToolWindowFixture
{
protected:
    CalculatorWindow &window() { return *context->forms.calculator; }
    QPushButton *key(int number)
    {
        // Keys are found by object name, SpeedButton1 to SpeedButton20. The captions test fixes
        // which number carries which caption.
        return control<QPushButton>(&window(), ("SpeedButton" + std::to_string(number)).c_str());
    }
    QString field(const char *name) { return control<QLineEdit>(&window(), name)->text(); }
    // Clicks the keys by caption.
    void click(const QString &captions)
    {
        // Only SpeedButton1 to SpeedButton19 are searched, so button 20 can never be clicked by
        // caption. ASSERT_TRUE here ends only this helper, not the calling test.
        for (const QString &caption : captions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool found = false;
            for (int n = 1; n <= 19 && !found; ++n) {
                if (key(n)->text() == caption) {
                    key(n)->click();
                    found = true;
                }
            }
            ASSERT_TRUE(found) << caption.toStdString();
        }
    }
};

TEST_F(CalculatorWindowTest, OpensFromItsCommandAndShowsTheChainInItsFields)
{
    ASSERT_TRUE(startProgram());
    trigger("N203");
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isModal());
    EXPECT_EQ(lastLogEntry(), QStringLiteral("Запуск калькулятора"));
    EXPECT_EQ(field("Edit1"), QStringLiteral("0"));

    // After "2 + 3 *" the Add has already been applied, so Edit1 shows 5, while Edit2 and Edit4
    // show 3 and 5.
    click(QStringLiteral("2 + 3 *"));
    EXPECT_EQ(field("Edit1"), QStringLiteral("5"));
    EXPECT_EQ(field("Edit2"), QStringLiteral("3"));
    EXPECT_EQ(field("Edit4"), QStringLiteral("5"));
    EXPECT_TRUE(field("Edit3").isEmpty());
    // The pending operation's key in red bold, the others regular.
    EXPECT_TRUE(key(14)->font().bold());
    EXPECT_EQ(key(14)->palette().color(QPalette::ButtonText), QColor(Qt::red));
    for (int other : {13, 15, 16})
        EXPECT_FALSE(key(other)->font().bold()) << other;
    click(QStringLiteral("4 ="));
    EXPECT_EQ(field("Edit1"), QStringLiteral("20"));
    EXPECT_TRUE(key(14)->font().bold()) << "\"=\" leaves the operation pending";

    // Survives closing and opening again.
    window().close();
    // Triggering the command again shows the same window object, so the 20 from before closing is
    // still there.
    trigger("N203");
    EXPECT_EQ(field("Edit1"), QStringLiteral("20"));
    exitRun();
}

TEST_F(CalculatorWindowTest, OpensByTheShortcutTheUserGaveIt)
{
    // Ctrl+K: the key code 75 plus 0x4000 for Ctrl.
    writeSetting(QStringLiteral("Hot"), QStringLiteral("Hot86"), QStringLiteral("16459"));
    // The setting is written before startProgram, since the test checks the shortcut right after
    // start.
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(main().action(QStringLiteral("N203"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    // The main window is made active first, and the key goes to the document's rich edit, as if
    // the user were typing there.
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    QTest::keyClick(main().document().richEdit(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(window().isVisible());
    exitRun();
}

TEST_F(CalculatorWindowTest, KeysCarryTheirDesignedCaptionsAndHints)
{
    ASSERT_TRUE(startProgram());
    const std::tuple<int, const char *, const char16_t *> keys[] = {
        {1, "0", u""},
        {2, "1", u""},
        {10, "9", u""},
        {11, "+/-", u"Поставить/убрать минус перед числом"},
        {12, ",", u"Поставить разделительную запятую"},
        {13, "/", u""},
        {14, "*", u""},
        {15, "-", u""},
        {16, "+", u""},
        {17, "=", u""},
        {18, "C", u"Начать работу заново"},
        {19, "CE", u"Стереть последнее число"},
    };
    for (const auto &[number, caption, hint] : keys) {
        EXPECT_EQ(key(number)->text(), QLatin1String(caption)) << number;
        EXPECT_EQ(key(number)->toolTip(), QString::fromUtf16(hint)) << number;
    }
    // Key 20 is the return button, outside the range that click searches.
    EXPECT_EQ(key(20)->text(), QStringLiteral("Вернуться"));
    EXPECT_EQ(key(20)->toolTip(), QStringLiteral("Вернуться к главному окну программы"));
    exitRun();
}

TEST_F(CalculatorWindowTest, TheKeyboardWorksTheKeysWhileTheWindowHasFocus)
{
    ASSERT_TRUE(startProgram());
    trigger("N203");
    // Keys typed at the window itself act as button presses: 1,5 times 4 and then Return gives 6.
    QTest::keyClicks(&window(), QStringLiteral("1,5*4"));
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(field("Edit1"), QStringLiteral("6"));

    // In the display field the digits are text; an operator still counts.
    auto *display = control<QLineEdit>(&window(), "Edit1");
    // Clearing first drops the 6, so the typed text forms the whole number 12,5. The "-" then
    // takes it in as the first operand.
    display->clear();
    QTest::keyClicks(display, QStringLiteral("12,5"));
    QTest::keyClicks(display, QStringLiteral("-"));
    EXPECT_EQ(window().engine().accumulator(), 12.5);
    exitRun();
}

TEST_F(CalculatorWindowTest, ErrorsAreShownAndLeaveTheDisplay)
{
    ASSERT_TRUE(startProgram());
    trigger("N203");
    click(QStringLiteral("1 / 0 ="));
    // The error reaches the user as one error message through services.dialogs, and the display
    // keeps 0.
    EXPECT_EQ(services.dialogs.texts(), QStringList{QStringLiteral("Floating point division by zero")});
    EXPECT_EQ(services.dialogs.messages.value(0).kind, MessageKind::Error);
    EXPECT_EQ(field("Edit1"), QStringLiteral("0"));

    auto *display = control<QLineEdit>(&window(), "Edit1");
    // The typed x is appended to the shown 0, so "=" parses "0x" and reports it as the second
    // message.
    QTest::keyClicks(display, QStringLiteral("x"));
    click(QStringLiteral("="));
    EXPECT_EQ(services.dialogs.texts().value(1), QStringLiteral("'0x' is not a valid floating point value"));
    exitRun();
}

} // namespace
