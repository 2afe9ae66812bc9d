/*
 * Checks the key declarations in SettingsKeys through IniFile. The tests cover the default each
 * read gives on a missing file, the separate page default some keys carry, the range integers are
 * clamped to, how key families and sections are spelled in the stored bytes, and counters.
 * TempSettingsFile supplies the file path and lets a test store or read its raw bytes.
 */
#include "config/IniFile.h"
#include "config/SettingsKeys.h"
#include "support/TempSettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using SettingsKeysTest = TempSettingsFile;

TEST_F(SettingsKeysTest, AMissingFileGivesEachReadersDefault)
{
    const IniFile ini(path());
    // Keys whose two readers disagree keep both defaults apart.
    EXPECT_EQ(ini.read(Keys::Form::SleepTime), 1000);
    // Passing pageDef as the explicit default reads 12000 instead of the declared 1000.
    EXPECT_EQ(ini.read(Keys::Form::SleepTime, Keys::Form::SleepTime.pageDef), 12000);
    EXPECT_EQ(ini.read(Keys::Form::autoText(4)), QStringLiteral("Создайте в настройках"));
    EXPECT_EQ(Keys::Form::autoText(4).pageDef, QStringLiteral("Короткое имя..."));
    // Toolbar button families carry per-button defaults: on bar 4, button 26 is on and button 27
    // is off.
    EXPECT_TRUE(ini.read(Keys::toolBarButton(4, 26)));
    EXPECT_FALSE(ini.read(Keys::toolBarButton(4, 27)));
    EXPECT_FALSE(Keys::toolBarButton(1, 1).pageDef);

    EXPECT_TRUE(ini.read(Keys::Form::Hint));
    EXPECT_FALSE(ini.read(Keys::Form::HintStandart));
    EXPECT_TRUE(ini.read(Keys::Form::HintOnStatusBar));
    EXPECT_EQ(ini.read(Keys::Form::AlphaBlend), 255);
    EXPECT_EQ(ini.read(Keys::Form::play(5)), QStringLiteral("Настроить..."));
    EXPECT_EQ(ini.read(Keys::Form::MaxLength), QStringLiteral("0"));
    EXPECT_EQ(ini.read(Keys::Form::Open), QStringLiteral("0"));
    EXPECT_EQ(ini.read(Keys::Font::Name), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(ini.read(Keys::Font::Color), -16777208);
    EXPECT_EQ(ini.read(Keys::ToolBar::bandWidth(1)), 250);
    EXPECT_EQ(ini.read(Keys::ToolBar::barWidth(1)), 239);
    // A key from the hot family takes the explicit default passed in.
    EXPECT_EQ(ini.read(Keys::hot(105), 0), 0);
    EXPECT_EQ(ini.read(Keys::File::reopen(10)), QString());
}

struct ClampCase
{
    const char *stored;
    int expected;
};

TEST_F(SettingsKeysTest, IntegersReadBackInsideTheirRange)
{
    // AlphaBlend keeps to 55..255: 10 and -1 rise to 55, 300 falls to 255, and text that is not a
    // number reads as 255.
    const ClampCase alpha[] = {{"10", 55}, {"55", 55}, {"200", 200}, {"300", 255}, {"-1", 55}, {"abc", 255}};
    for (const ClampCase &c : alpha) {
        store(QByteArray("[Form]\r\nAlphaBlend=") + c.stored + "\r\n");
        EXPECT_EQ(IniFile(path()).read(Keys::Form::AlphaBlend), c.expected) << c.stored;
    }
    // HintTime 0 becomes 1, SleepTime 99999 becomes 30000, EnterStart 11 becomes 10.
    store("[Form]\r\nHintTime=0\r\nSleepTime=99999\r\nEnterStart=11\r\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.read(Keys::Form::HintTime), 1);
    EXPECT_EQ(ini.read(Keys::Form::SleepTime), 30000);
    EXPECT_EQ(ini.read(Keys::Form::EnterStart), 10);
    // A key without a range is read as stored.
    store("[Form]\r\nLeft=-3000\r\n");
    EXPECT_EQ(IniFile(path()).read(Keys::Form::Left), -3000);
}

TEST_F(SettingsKeysTest, FamiliesAndSectionsAreSpelledAsStored)
{
    {
        // Scoped so the file is committed and the object gone before the raw bytes are read.
        IniFile ini(path());
        ini.write(Keys::toolBarButton(1, 18), true);
        ini.write(Keys::ToolBar::barTop(3), 4);
        ini.write(Keys::ToolBar::bandWidth(0), 151);
        ini.write(Keys::hot(107), 16462);
        ini.write(Keys::File::reopen(10), QStringLiteral("/tmp/a.txt"));
        ini.write(Keys::Form::log(2), true);
        ini.write(Keys::Form::DragAndDropFinish, true);
        ini.write(Keys::Font::StrikeOut, true);
        ini.write(Keys::Tray::Tray, false);
        ini.write(Keys::bufferCellDate(7), QStringLiteral("x"));
        ini.write(Keys::Form::Start, 0);
        ASSERT_TRUE(ini.commit());
    }
    // Raw bytes, so each expected line is given in the stored encoding with CRLF endings.
    const QByteArray file = stored();
    for (const char *line :
         {"[Tool Bar \xB9"
          "1]\r\nButton18=1\r\n",
          "Bands3Top=4\r\n", "Bands0=151\r\n", "[Hot]\r\nHot107=16462\r\n", "[File]\r\nReopen10=/tmp/a.txt\r\n",
          "Log2=1\r\n", "Drag and Drop Finish=1\r\n", "[Font]\r\nfsStrikeOut=1\r\n", "[Tray]\r\nTray=0\r\n",
          "[Bufer]\r\nDate7=x\r\n", "Start=0\r\n"})
        EXPECT_TRUE(file.contains(line)) << line;
    EXPECT_EQ(Keys::toolBarButtonsSection(4), QStringLiteral("Tool Bar №4"));
}

TEST_F(SettingsKeysTest, CountersCountThroughTheirDeclaration)
{
    IniFile ini(path());
    // Each increment returns the new count and stores it.
    EXPECT_EQ(ini.incrementCounter(Keys::Form::Sobrano), 1);
    EXPECT_EQ(ini.incrementCounter(Keys::Form::Sobrano), 2);
    // Counters read back as strings; one never written reads 0.
    EXPECT_EQ(IniFile(path()).read(Keys::Form::Sobrano), QStringLiteral("2"));
    EXPECT_EQ(IniFile(path()).read(Keys::Form::Add), QStringLiteral("0"));
}

} // namespace
