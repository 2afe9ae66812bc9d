/*
 * Checks which character codes make the typing click and what the last-key status panel shows. It
 * does this first through TypingKeys' static functions and then through real key presses sent to
 * the document's rich edit. press delivers a QKeyEvent synchronously with QApplication::sendEvent,
 * so the panel and services.sound can be read right after each call. The sound test switches the
 * click on through the settings window's checkbox and file field, found by object name.
 */
#include "support/DocumentFixture.h"

#include "app/MainWindowTimers.h"
#include "app/StatusPanels.h"
#include "config/settings/SettingsWindow.h"
#include "editing/TypingKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

TEST(TypingKeys, SoundAndLastKeyTextByCode)
{
    // A code maps to whether it clicks and to the panel text; in this table every row with
    // nullptr, such as 10, 27 or 150, is also silent.
    struct Case
    {
        int code;
        bool sound;
        const char *panel; // nullptr: left unchanged
    };
    const Case cases[] = {
        {8, true, "Клавиша Backspace"},
        {9, true, "Клавиша Tab"},
        {10, false, nullptr},
        {11, true, "Клавиша Enter"},
        {13, true, "Клавиша Enter"},
        {27, false, nullptr},
        {32, true, "Клавиша Space"},
        {33, true, "!"},
        {126, true, "~"},
        {127, true, "Клавиша Space"},
        {150, false, nullptr},
        {167, false, nullptr},
        {168, true, "Ё"},
        {184, true, "ё"},
        {191, false, nullptr},
        {192, true, "А"},
        {230, true, "ж"},
        {255, true, "я"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TypingKeys::makesSound(c.code), c.sound) << c.code;
        const std::optional<QString> text = TypingKeys::lastKeyText(c.code);
        EXPECT_EQ(text.has_value(), c.panel != nullptr) << c.code;
        // Compared only when both have a value, since a mismatch in presence already failed on the
        // line above.
        if (text && c.panel)
            EXPECT_EQ(*text, QString::fromUtf8(c.panel)) << c.code;
    }
}

class TypingKeysTest : public DocumentFixture
{
protected:
    // Reads the panel through the main window's timer duties, which own the status panels.
    QString lastKey() { return main().timerDuties().statusPanels().text(StatusPanels::LastKeyPanel); }
    void press(Qt::Key key, const QString &text, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(doc().richEdit(), &event);
    }
    template <typename Control> Control *settingsControl(const char *name)
    {
        // findChild returns nullptr for a missing object name, so a renamed control crashes the
        // test when the pointer is used.
        return context->forms.settings->template findChild<Control *>(QLatin1String(name));
    }
};

TEST_F(TypingKeysTest, TheLastKeyPanelShowsTheDesignedKeys)
{
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(lastKey(), QStringLiteral("Клавиша Enter"));
    press(Qt::Key_unknown, QStringLiteral("ж"));
    EXPECT_EQ(lastKey(), QStringLiteral("ж"));
    // A dash of Windows-1251 (code 150) leaves the panel as it was.
    press(Qt::Key_unknown, QStringLiteral("\u2013"));
    EXPECT_EQ(lastKey(), QStringLiteral("ж"));
    // Outside Windows-1251 altogether: the same.
    press(Qt::Key_unknown, QStringLiteral("\u4e2d"));
    EXPECT_EQ(lastKey(), QStringLiteral("ж"));
    press(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(lastKey(), QStringLiteral("Клавиша Backspace"));
    // Backspace removed the ideograph typed last, so three characters are left: the newline from
    // Return, "ж" and the dash.
    EXPECT_EQ(doc().plainText(), QStringLiteral("\nж\u2013")); // the keys still type
}

TEST_F(TypingKeysTest, TheTypingSoundPlaysOncePerPressOfADesignedKey)
{
    press(Qt::Key_unknown, QStringLiteral("я"));
    EXPECT_TRUE(services.sound.played.isEmpty()); // off by default

    // The click file named in the settings field must exist in the copied program folder, or
    // nothing could play.
    settingsControl<QCheckBox>("SoundClick")->setChecked(true);
    const QString click = settingsControl<QLineEdit>("SoundClickFile")->text();
    ASSERT_TRUE(QFileInfo::exists(click));
    press(Qt::Key_unknown, QStringLiteral("я"));
    EXPECT_EQ(services.sound.played, QStringList{click});
    // Held down: the repeats type but make no sound.
    press(Qt::Key_unknown, QStringLiteral("я"), true);
    press(Qt::Key_unknown, QStringLiteral("я"), true);
    EXPECT_EQ(services.sound.played.size(), 1);
    // Code 150 is silent in the table, so the dash adds nothing; Return does click, bringing the
    // count to 2.
    press(Qt::Key_unknown, QStringLiteral("\u2013"));
    EXPECT_EQ(services.sound.played.size(), 1);
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(services.sound.played.size(), 2);

    // A missing file is silence, not an error.
    settingsControl<QLineEdit>("SoundClickFile")->setText(folder.path(QStringLiteral("Sound/нет.wav")));
    press(Qt::Key_unknown, QStringLiteral("я"));
    EXPECT_EQ(services.sound.played.size(), 2);
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
}

} // namespace
