/*
 * Checks the settings rules one function at a time with chosen inputs, walks every node of the
 * settings tree, and runs the file-health report against a temporary program folder whose files
 * are added and removed between calls. None of these tests start the program, so each result comes
 * from the rule functions and the folder contents alone.
 */
#include "config/ProgramFolder.h"
#include "config/settings/FileHealth.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SettingsRules.h"
#include "support/TempProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace SettingsRules;

TEST(SettingsRulesTest, TheBalloonTimeUnitAgreesWithEveryNumberFrom1To60)
{
    // The Russian plural: numbers ending in 1 take the first form and those ending in 2–4 the
    // second, except 11 and 12–14, which join all the rest in the third form.
    const std::set<int> one = {1, 21, 31, 41, 51};
    const std::set<int> few = {2, 3, 4, 22, 23, 24, 32, 33, 34, 42, 43, 44, 52, 53, 54};
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE(n);
        const QString expected = one.count(n)   ? QStringLiteral("секунду...")
                                 : few.count(n) ? QStringLiteral("секунды...")
                                                : QStringLiteral("секунд...");
        EXPECT_EQ(secondsWord(n), expected);
    }
}

TEST(SettingsRulesTest, TransparencyLabelCountsFromOpaqueWithItsLatinC)
{
    // The three cases fit (255 − slider) × 100 / 200 rounded down. Slider 100 gives 155 × 100 /
    // 200 = 77.5, shown as 77%, and 55 gives exactly 100%.
    const struct
    {
        int slider;
        const char16_t *label;
    } cases[] = {
        {255, u"Прозрачность соcтавляет: 0%"},
        {100, u"Прозрачность соcтавляет: 77%"},
        {55, u"Прозрачность соcтавляет: 100%"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(transparencyLabel(c.slider), QString::fromUtf16(c.label));
    }
    // The third letter of the second word is the Latin c, not the Cyrillic с.
    EXPECT_EQ(transparencyLabel(255).at(15), QLatin1Char('c'));
}

TEST(SettingsRulesTest, IndentsCountTheOtherLinesFromTheFirst)
{
    // The arguments are the on flag, the first line, the other lines and the right indent. The
    // result holds the first line, the other lines' offset from it (50 − 20 = 30) and the right
    // indent. Off gives zeros whatever the numbers are.
    EXPECT_EQ(paragraphIndents(true, 20, 50, 10), (ParagraphIndents{20, 30, 10}));
    EXPECT_EQ(paragraphIndents(false, 20, 50, 10), (ParagraphIndents{0, 0, 0}));
    // Other lines left of the first line: a hanging indent.
    EXPECT_EQ(paragraphIndents(true, 40, 10, 0), (ParagraphIndents{40, -30, 0}));
}

TEST(SettingsRulesTest, DigitFieldsCountEmptyAsZeroAndNeverWrap)
{
    EXPECT_EQ(digitsValue(QString()), 0);
    EXPECT_EQ(digitsValue(QStringLiteral("150")), 150);
    // Eleven nines overflow int, so the value clamps to INT_MAX instead of wrapping negative.
    EXPECT_EQ(digitsValue(QStringLiteral("99999999999")), INT_MAX);
}

TEST(SettingsRulesTest, FoldersAreStoredWithOneTrailingSlash)
{
    const QString fallback = QStringLiteral("/opt/lettrix/Quick Save/");
    // A missing slash is added and an existing one is kept, so no stored path ends in two slashes.
    EXPECT_EQ(storedFolder(QStringLiteral("/home/u/notes"), fallback), QStringLiteral("/home/u/notes/"));
    EXPECT_EQ(storedFolder(QStringLiteral("/home/u/notes/"), fallback), QStringLiteral("/home/u/notes/"));
    // An empty field would put files into the working or the root folder.
    EXPECT_EQ(storedFolder(QString(), fallback), fallback);
    // Text made only of blanks counts as empty and also takes the fallback.
    EXPECT_EQ(storedFolder(QStringLiteral("  "), fallback), fallback);
}

TEST(SettingsRulesTest, OnlyTheTaskBarChoiceTakesAwayTheIconAndClosingToIt)
{
    // Of the three choices, only TaskBarOnly drops the tray icon and with it closing to the tray;
    // TrayOnly drops the task-bar button.
    const auto both = trayPlaceEffect(TrayPlace::Both);
    const auto taskBar = trayPlaceEffect(TrayPlace::TaskBarOnly);
    const auto tray = trayPlaceEffect(TrayPlace::TrayOnly);
    EXPECT_TRUE(both.trayIcon && both.taskBarButton && both.closeToTrayAllowed);
    EXPECT_TRUE(!taskBar.trayIcon && taskBar.taskBarButton && !taskBar.closeToTrayAllowed);
    EXPECT_TRUE(tray.trayIcon && !tray.taskBarButton && tray.closeToTrayAllowed);
}

TEST(SettingsRulesTest, TheTreeHas24NodesInPreOrder)
{
    // Node numbers are the tree's pre-order positions, so 8 is Document → Paragraph and 23 is the
    // last Information page.
    ASSERT_EQ(SettingsNodes::Count, 24);
    EXPECT_EQ(SettingsNodes::windowCaption(0), QStringLiteral("Настройка - Lettrix"));
    EXPECT_EQ(SettingsNodes::windowCaption(8), QStringLiteral("Настройка - Документ - Абзац"));
    EXPECT_EQ(SettingsNodes::windowCaption(23), QStringLiteral("Настройка - Информация"));
    for (int node = 1; node < SettingsNodes::Count; ++node) {
        SCOPED_TRACE(node);
        const int up = SettingsNodes::parent(node);
        ASSERT_GE(up, 0);
        EXPECT_LT(up, node); // pre-order: a parent comes first
        // A child's caption continues its parent's.
        if (up > 0) {
            EXPECT_EQ(SettingsNodes::windowCaption(node),
                      SettingsNodes::windowCaption(up) + QStringLiteral(" - ") + SettingsNodes::caption(node));
        }
        // The round trip requires every full caption to be distinct, although the short captions
        // General, Miscellaneous and Information each appear twice in the tree.
        EXPECT_EQ(SettingsNodes::nodeForWindowCaption(SettingsNodes::windowCaption(node)), node);
    }
}

TEST(FileHealthTest, AGroupIsFoundOnlyWithAllItsFiles)
{
    // checkFileHealth reads the temporary folder through a ProgramFolder built on its root.
    TempProgramFolder folder;
    const ProgramFolder program(folder.root());
    // The working copy is written by the first open or save; it is not shipped.
    FileHealthReport report = checkFileHealth(program);
    // Six groups. With the backup group at index 4 missing, the summary already turns red.
    ASSERT_EQ(report.groups.size(), 6);
    EXPECT_EQ(report.groups[4].text, QStringLiteral("Бэкап-файл: Не найден"));
    EXPECT_EQ(report.summary.text, QStringLiteral("Работоспособность: Срочно обновите файлы!"));
    EXPECT_EQ(report.summary.color(), QColor(255, 0, 0));

    // Writing this one working file, with any content, makes every group report found.
    folder.write(QStringLiteral("Files/Temp.lxd"), "x");
    report = checkFileHealth(program);
    for (const FileHealthLine &line : report.groups)
        EXPECT_TRUE(line.found) << line.text.toStdString();
    EXPECT_EQ(report.groups[1].text, QStringLiteral("Файлы внутреннего буфера обмена: Найдены"));
    EXPECT_EQ(report.groups[1].color(), QColor(0, 128, 0));
    EXPECT_EQ(report.summary.text, QStringLiteral("Работоспособность: Действующая"));

    // Removing a single clipboard file marks that whole group missing and the summary not found.
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("Files/Bufer7.lxd"))));
    report = checkFileHealth(program);
    EXPECT_EQ(report.groups[1].text, QStringLiteral("Файлы внутреннего буфера обмена: Не найдены"));
    EXPECT_FALSE(report.summary.found);
}

} // namespace
