/*
 * Tests the menu-items settings page. It lists the custom actions from CustomActionTable and shows
 * the caption of each Play slot, which is also the text of a main-window menu item. The insert
 * buttons and the Play switch write the settings file at once, which the restarts show.
 */
#include "base/CustomActionTable.h"
#include "config/settings/MenuItemsPage.h"
#include "settings_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

namespace {

class MenuItemsPageTest : public SettingsWindowFixture
{
protected:
    // Finds a main-window menu item by object name; the checks pair slot n with item N(165 + n).
    QAction *item(const char *id) { return main().action(QLatin1String(id)); }
    QListWidget *actions() { return control<QListWidget>(QStringLiteral("ActionList")); }
    // Caption box of one slot, named "Play" followed by the slot number.
    QLineEdit *caption(int slot) { return control<QLineEdit>(QStringLiteral("Play%1").arg(slot)); }
    // Separator of the Play submenu, which the switch shows and hides with it.
    QAction *separator() { return main().findChild<QAction *>(QStringLiteral("N185")); }
};

TEST_F(MenuItemsPageTest, ListsTheSixteenActionsAndShowsTheItemsCaptions)
{
    // Stored before start, so slot 2's caption must come from the file.
    writeSetting(QStringLiteral("Form"), QStringLiteral("Play2"), QStringLiteral("Калькулятор"));
    ASSERT_TRUE(startProgram());
    QStringList names;
    for (int row = 0; row < actions()->count(); ++row)
        names << actions()->item(row)->text();
    QStringList expected;
    for (const CustomActionTable::Row &row : CustomActionTable::Rows)
        expected << QString::fromUtf16(row.caption);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(names.size(), 16);

    EXPECT_EQ(item("N166")->text(), QStringLiteral("Настроить..."));
    EXPECT_EQ(item("N167")->text(), QStringLiteral("Калькулятор"));
    EXPECT_EQ(caption(1)->text(), QStringLiteral("Настроить..."));
    EXPECT_EQ(caption(2)->text(), QStringLiteral("Калькулятор"));
    // Captions can't be typed in; they change only through the insert buttons.
    EXPECT_TRUE(caption(2)->isReadOnly());
    exitRun();
}

TEST_F(MenuItemsPageTest, InsertActionNamesTheItemAndStoresItAtOnce)
{
    ASSERT_TRUE(startProgram());
    settings().selectNode(17);
    // Row 15 is the last of the 16 actions.
    actions()->setCurrentRow(15); // "Выход"
    control<QPushButton>(QStringLiteral("InsertAction3"))->click();
    EXPECT_EQ(caption(3)->text(), QStringLiteral("Выход"));
    EXPECT_EQ(item("N168")->text(), QStringLiteral("Выход"));
    // Written at once, before any exit, unlike pages with an accept button.
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Play3")), QStringLiteral("Выход"));

    // Nothing chosen: the caption as it stands is written again.
    actions()->clearSelection();
    control<QPushButton>(QStringLiteral("InsertAction5"))->click();
    EXPECT_EQ(item("N170")->text(), QStringLiteral("Настроить..."));
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Play5")), QStringLiteral("Настроить..."));
    exitRun();

    // The restart shows the inserted caption was read back from the file.
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(item("N168")->text(), QStringLiteral("Выход"));
    exitRun();
}

TEST_F(MenuItemsPageTest, TheSwitchShowsTheSubmenuAndItsSeparatorAndIsWrittenAtOnce)
{
    ASSERT_TRUE(startProgram());
    auto *use = control<QCheckBox>(QStringLiteral("Play"));
    ASSERT_NE(separator(), nullptr);
    EXPECT_TRUE(use->isChecked());
    EXPECT_TRUE(item("N165")->isVisible());
    EXPECT_TRUE(separator()->isVisible());
    EXPECT_TRUE(separator()->isSeparator());

    use->click();
    // Turning the switch off hides the submenu and its separator, and it disables every control of
    // the page.
    EXPECT_FALSE(item("N165")->isVisible());
    EXPECT_FALSE(separator()->isVisible());
    EXPECT_FALSE(caption(1)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("InsertAction1"))->isEnabled());
    EXPECT_FALSE(actions()->isEnabled());
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Play")), QStringLiteral("0"));
    exitRun();

    // The stored 0 keeps the submenu hidden after a restart.
    ASSERT_TRUE(startProgram());
    EXPECT_FALSE(item("N165")->isVisible());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("Play"))->isChecked());
    control<QCheckBox>(QStringLiteral("Play"))->click();
    EXPECT_TRUE(item("N165")->isVisible());
    EXPECT_TRUE(caption(1)->isEnabled());
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Play")), QStringLiteral("1"));
    exitRun();
}

} // namespace
