/*
 * Checks the reset-to-defaults window against a settings file whose options were first moved away
 * from their defaults. Each test calls writeChangedOptions before startProgram, so the started
 * program reads those values. The OK test then calls resetAndClose and compares each key with its
 * designed default or with the value written earlier. The cancel test compares the whole settings
 * text before and after. TearDown acts only when a program was started: it clears the document's
 * modified flag and then calls closeAndExit.
 */
#include "support/ProgramFixture.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/settings/ResetWindow.h"
#include "config/settings/SettingsWindow.h"
#include "documents/Document.h"
#include "ui/WindowLook.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using namespace Qt::StringLiterals;

// The section of the settings file that holds the window's own options; Hot and Tool Bar №2 are
// separate sections.
const QString kForm = u"Form"_s;

class SettingsResetTest : public ProgramFixture
{
protected:
    void TearDown() override
    {
        if (program) {
            // The font step sets the editor's text in the default font.
            main().document().setModified(false);
            closeAndExit();
        }
    }
    // The reset form kept by the app context; the tests reach it only after startProgram has run.
    ResetWindow &resetWindow() { return *context->forms.reset; }
    // Options far from their defaults, and what the reset must not touch.
    void writeChangedOptions()
    {
        // Each pair is a key and value under kForm, and later checks read them back; for example,
        // AlphaBlend 180 is the alpha the cancel test expects on the main window.
        const std::pair<const char16_t *, const char16_t *> changed[] = {
            {u"Expert", u"1"},       {u"AlphaBlend", u"180"}, {u"HintTime", u"9"},
            {u"EnterStart", u"0"},   {u"EnterFinish", u"5"},  {u"SleepAlphaBlendValue", u"90"},
            {u"SleepTime", u"5000"}, {u"MaxLength", u"300"},  {u"RegistryTxt", u"1"},
            {u"AutoSave", u"1"},     {u"AutoSaveMin", u"1"},  {u"Effects", u"1"},
            {u"AutoText1", u"Моё"},  {u"Play2", u"Выход"},    {u"Open", u"41"},
            {u"Left", u"33"},        {u"Menu", u"2"},         {u"Play", u"0"},
        };
        for (const auto &[key, value] : changed)
            writeSetting(kForm, QString::fromUtf16(key), QString::fromUtf16(value));
        // These entries sit outside kForm. The reset gives Hot1 its default, while Button3 of the
        // second toolbar must keep this 0.
        writeSetting(u"Hot"_s, u"Hot1"_s, u"0"_s);
        writeSetting(u"Tool Bar №2"_s, u"Button3"_s, u"0"_s);
    }
};

TEST_F(SettingsResetTest, OkPutsTheDesignedDefaultsInSettingsAndLeavesTheRestAlone)
{
    writeChangedOptions();
    ASSERT_TRUE(startProgram());
    // An autosave under way is stopped, whatever the option was.
    context->mainWindow->timer(2)->start(60000);
    resetWindow().show();
    resetWindow().resetAndClose();
    EXPECT_FALSE(resetWindow().isVisible());

    const std::pair<const char16_t *, const char16_t *> expected[] = {
        {u"Expert", u"0"},
        {u"AlphaBlend", u"255"},
        {u"HintTime", u"5"},
        {u"EnterStart", u"2"},
        {u"EnterFinish", u"2"},
        {u"SleepAlphaBlendValue", u"150"},
        {u"SleepTime", u"12000"},
        {u"MaxLength", u"0"},
        {u"RegistryTxt", u"0"},
        {u"RegistryLxd", u"0"},
        {u"AutoSave", u"0"},
        {u"Effects", u"0"},
        // Untouched by the reset:
        {u"AutoText1", u"Моё"},
        {u"Play2", u"Выход"},
        {u"Open", u"41"},
        {u"Left", u"33"},
        {u"Menu", u"0"},
        {u"Play", u"1"},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(setting(kForm, QString::fromUtf16(key)), QString::fromUtf16(value))
            << QString::fromUtf16(key).toStdString();
    // Hot-key defaults are compared as the numbers stored in the file.
    EXPECT_EQ(setting(u"Hot"_s, u"Hot1"_s), u"16462"_s);
    EXPECT_EQ(setting(u"Hot"_s, u"Hot105"_s), u"16452"_s);
    EXPECT_EQ(setting(u"Tool Bar №2"_s, u"Button3"_s), u"0"_s);
    // The reset also applies opacity to the open window, not only to the file: the 180 read at
    // start becomes 255.
    EXPECT_EQ(windowAlpha(&main()), 255);

    // The reset reports itself through a tray balloon shown for 10000 ms; only the last balloon is
    // checked.
    ASSERT_FALSE(services.tray.balloons.isEmpty());
    EXPECT_EQ(services.tray.balloons.constLast().title, u"Поздравляю!"_s);
    EXPECT_EQ(services.tray.balloons.constLast().text, u"Все настройки были скинуты на начальные!"_s);
    EXPECT_EQ(services.tray.balloons.constLast().msecs, 10000);
    // Timer 2, the autosave started above, ends stopped, while timer 3 is left running.
    EXPECT_FALSE(context->mainWindow->timer(2)->isActive());
    EXPECT_TRUE(context->mainWindow->timer(3)->isActive());
}

TEST_F(SettingsResetTest, CancelChangesNothingAndTheHeaderBlinksOnlyWhileShown)
{
    writeChangedOptions();
    ASSERT_TRUE(startProgram());
    const QString before = folder.settingsText();
    // Two blink timers found by object name: the colours waited for below show Timer1 turning the
    // header red and Timer2 turning it black.
    auto *red = resetWindow().findChild<QTimer *>(u"Timer1"_s);
    auto *black = resetWindow().findChild<QTimer *>(u"Timer2"_s);
    EXPECT_FALSE(red->isActive() || black->isActive());
    resetWindow().show();
    EXPECT_TRUE(red->isActive());
    // Shortened to 5 ms so both colour changes happen well inside qWaitFor's default timeout.
    red->setInterval(5);
    black->setInterval(5);
    auto headerIs = [this](const QColor &colour) {
        return QTest::qWaitFor([&] { return resetWindow().header()->palette().color(QPalette::WindowText) == colour; });
    };
    ASSERT_TRUE(headerIs(QColor(0xFF, 0, 0)));
    ASSERT_TRUE(headerIs(QColor(Qt::black)));

    // Clicking BitBtn2 cancels: the window hides and both blink timers stop.
    resetWindow().findChild<QPushButton *>(u"BitBtn2"_s)->click();
    EXPECT_FALSE(resetWindow().isVisible());
    EXPECT_FALSE(red->isActive() || black->isActive());
    // Equal settings text shows that cancel wrote nothing, and the main window keeps the alpha of
    // 180 read at start.
    EXPECT_EQ(folder.settingsText(), before);
    EXPECT_EQ(windowAlpha(&main()), 180);
}

} // namespace
