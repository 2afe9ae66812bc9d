/*
 * Tests two settings pages. The menu-style page lists the .lxs files in the Skins folder, applies
 * and remembers a style, and toggles renderer flags. It refreshes windows that already hold a copy
 * of a style and opens a style in the editor behind its password. The toolbar page holds a tick
 * list per bar; accept writes each entry as ButtonN under "Tool Bar №n" and shows or hides the
 * matching toolbar entries. Settings are written before startProgram() to test loading, and read
 * after actions or closeAndExit() to test storing.
 */
#include "base/CommandRegistry.h"
#include "config/Base64.h"
#include "config/StyleFile.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/ToolBarPage.h"
#include "settings_fixture.h"
#include "support/TypeText.h"
#include "tools/StyleEditorWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>

namespace {

// Dialog text expected when the typed password doesn't match the style's password.
const QString WrongPassword = QStringLiteral("Пароль на открытие стиля не совпадает с введёным!");

// The colours of the shipped "Dark.lxs".
constexpr int DarkMenu = 0x2B2B2B;

} // namespace

class MenuStylePageTest : public SettingsWindowFixture
{
protected:
    QListWidget *list() { return control<QListWidget>(QStringLiteral("StyleList")); }
    QPushButton *button(const char *name) { return control<QPushButton>(QLatin1String(name)); }
    QLineEdit *info(int k) { return settings().findChild<QLineEdit *>(QStringLiteral("StyleInfo%1").arg(k)); }
    // The style the menus use now, held by the shared menu style set.
    const MenuStyle &current() { return context->menuStyles.current(); }
    void writeStyle(const QString &name, const MenuStyle &style, const StyleInfo &info)
    {
        // Writes an encoded style into the Skins folder before the program lists it.
        folder.write(QStringLiteral("Skins/") + name, StyleFile::encoded(style, info));
    }
};

TEST_F(MenuStylePageTest, TheRememberedStyleIsAppliedAtStart)
{
    // Menu holds the list index of the remembered style; in the sorted list below, index 1 is
    // Dark.lxs.
    writeSetting(QStringLiteral("Form"), QStringLiteral("Menu"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    QStringList names;
    for (int k = 0; k < list()->count(); ++k)
        names << list()->item(k)->text();
    EXPECT_EQ(names, QStringList({QStringLiteral("Classic.lxs"), QStringLiteral("Dark.lxs"),
                                  QStringLiteral("Office.lxs"), QStringLiteral("Warm.lxs")}));
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(current().color, DarkMenu);
    EXPECT_TRUE(current().flatMenu);
    EXPECT_EQ(info(1)->text(), QStringLiteral("Тёмный"));
    // The selected style is already applied and remembered, so both buttons are off.
    EXPECT_FALSE(button("StyleApply")->isEnabled());
    EXPECT_FALSE(button("StyleRemember")->isEnabled());
    // The style files stay as they were shipped.
    EXPECT_FALSE(Base64::decode(folder.read(QStringLiteral("Skins/Dark.lxs"))).isEmpty());
    closeAndExit();
}

TEST_F(MenuStylePageTest, ApplyRememberAndTheFlagBoxes)
{
    ASSERT_TRUE(startProgram());
    // Row 2 is Office.lxs.
    list()->setCurrentRow(2);
    ASSERT_TRUE(button("StyleApply")->isEnabled());
    button("StyleApply")->click();
    EXPECT_FALSE(button("StyleApply")->isEnabled());
    EXPECT_EQ(info(1)->text(), QStringLiteral("Офис"));
    EXPECT_TRUE(current().gradient);
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("StyleGradient"))->isChecked());

    // The boxes act on the menus at once and are stored nowhere.
    control<QCheckBox>(QStringLiteral("StyleFlatMenu"))->click();
    // The box changes the live style at once but is not stored here.
    EXPECT_TRUE(current().flatMenu);

    button("StyleRemember")->click();
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Menu")), QStringLiteral("2"));
    EXPECT_FALSE(button("StyleRemember")->isEnabled());
    // The exit writes the renderer's flags as they are then.
    closeAndExit();
    // The flags are stored only by the exit, from the renderer's state at that moment.
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Gradient")), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("FlatMenu")), QStringLiteral("1"));
}

TEST_F(MenuStylePageTest, AStyleLackingAColourLeavesThatColourAndRefreshReachesShownWindows)
{
    MenuStyle lacking;
    lacking.color = 0x112233;
    QByteArray text = StyleFile::plainText(lacking, StyleInfo{});
    // 3359761 is 0x112233 in decimal, so the Color line is removed from the file.
    text.replace("Color=3359761\r\n", "");                 // no [Style] Color (0x112233)
    // The old SelectColor value moves to a key X, and the style gets its own SelectColor of 255.
    text.replace("SelectColor=", "SelectColor=255\r\nX="); // a colour of its own
    folder.write(QStringLiteral("Skins/A.lxs"), Base64::encode(text));
    ASSERT_TRUE(startProgram());
    const int before = current().color;
    // A.lxs sorts before the shipped styles.
    ASSERT_EQ(list()->item(0)->text(), QStringLiteral("A.lxs"));
    list()->setCurrentRow(0);
    button("StyleApply")->click();
    EXPECT_EQ(current().selectColor, 255);
    // A colour the file lacks keeps the value that was in use before.
    EXPECT_EQ(current().color, before);

    // A window shown earlier keeps its copy until "Обновить".
    settings().show();
    list()->setCurrentRow(1);
    button("StyleApply")->click();
    // A window shown before the apply keeps its own copy of the style.
    EXPECT_NE(context->menuStyles.styleOf(&settings()), current());
    button("StyleRefresh")->click();
    EXPECT_EQ(context->menuStyles.styleOf(&settings()), current());
    closeAndExit();
}

TEST_F(MenuStylePageTest, OpeningInTheEditorNeedsTheStylesPassword)
{
    StyleInfo locked;
    locked.name = QStringLiteral("Закрытый");
    locked.password = QStringLiteral("ключ");
    MenuStyle style;
    style.color = 0x00FF00;
    // The name starts with a digit, so it sorts first and is the one opened when nothing is
    // selected.
    writeStyle(QStringLiteral("0locked.lxs"), style, locked);
    // Turns the main log on, so the editor start can be checked in it.
    writeSetting(QStringLiteral("Form"), QStringLiteral("Log1"), QStringLiteral("1")); // keep the main log
    ASSERT_TRUE(startProgram());
    const QByteArray stored = folder.read(QStringLiteral("Skins/0locked.lxs"));
    StyleEditorWindow &editor = *program->forms().styleEditor;
    auto *password = control<QLineEdit>(QStringLiteral("StylePassword"));
    EXPECT_EQ(password->text(), QStringLiteral("Введите пароль и запустите редактор..."));

    // The prompt is no password; none selected opens the first style.
    button("StyleEditorOpen")->click();
    // The prompt text in the password box is not taken as a password.
    EXPECT_EQ(services.dialogs.texts().constLast(), WrongPassword);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(folder.read(QStringLiteral("Skins/0locked.lxs")), stored);

    // Clicking the box clears the prompt before the real password is typed.
    QTest::mouseClick(password, Qt::LeftButton);
    EXPECT_TRUE(password->text().isEmpty());
    typeText(password, QStringLiteral("ключ"));
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.fileName(), folder.path(QStringLiteral("Skins/0locked.lxs")));
    EXPECT_EQ(editor.windowTitle(), editor.fileName() + QStringLiteral(" - Редактор стилей меню"));
    EXPECT_EQ(editor.styleInfo().name, QStringLiteral("Закрытый"));
    EXPECT_EQ(editor.menuStyle().color, 0x00FF00);
    EXPECT_FALSE(editor.findChild<QPushButton *>(QStringLiteral("SpeedButton4"))->isEnabled());
    // Opening the style in the editor does not rewrite its file.
    EXPECT_EQ(folder.read(QStringLiteral("Skins/0locked.lxs")), stored);
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).constLast(),
              QStringLiteral("Запуск редактора стилей меню"));
    editor.close();
    closeAndExit();
}

TEST_F(MenuStylePageTest, StartingTheEditorShowsItAsItWasAndLogsIt)
{
    writeSetting(QStringLiteral("Form"), QStringLiteral("Log1"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    StyleEditorWindow &editor = *program->forms().styleEditor;
    button("StyleEditorStart")->click();
    EXPECT_TRUE(editor.isVisible());
    // The editor starts with no file when opened without a style.
    EXPECT_TRUE(editor.fileName().isEmpty());
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).constLast(),
              QStringLiteral("Запуск редактора стилей меню"));
    editor.close();
    closeAndExit();
}

TEST_F(MenuStylePageTest, AnEditorSaveReListsTheStyles)
{
    ASSERT_TRUE(startProgram());
    StyleEditorWindow &editor = *program->forms().styleEditor;
    // Queues the answer the save dialog will give, so saveAs runs without a real dialog.
    services.dialogs.saveResults << FileDialogResult{true, folder.path(QStringLiteral("Skins/Zed.lxs")), 1};
    ASSERT_TRUE(editor.saveAs());
    // Zed.lxs sorts last, so the list was rebuilt after the save.
    EXPECT_EQ(list()->item(list()->count() - 1)->text(), QStringLiteral("Zed.lxs"));
    closeAndExit();
}

class ToolBarPageTest : public SettingsWindowFixture
{
protected:
    ToolBarPage &page() { return *settings().findChild<ToolBarPage *>(); }
    CommandRegistry &commands() { return main().commandRegistry(); }
    // Lists and entries are numbered from 1.
    void tick(int list, int k, bool on) { page().entry(list, k)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }
};

TEST_F(ToolBarPageTest, AcceptWritesEveryEntryAndTheBarsFollow)
{
    ASSERT_TRUE(startProgram());
    // The number of entries in each of the four bars.
    const int lengths[] = {18, 22, 15, 27};
    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(page().entryCount(n), lengths[n - 1]);
        for (int k = 1; k <= lengths[n - 1]; ++k)
            tick(n, k, true);
    }
    EXPECT_EQ(page().entry(1, 6)->text(), QStringLiteral("----------"));
    EXPECT_EQ(page().entry(4, 27)->text(), QStringLiteral("Обновление..."));
    tick(1, 1, false); // "Создать"
    tick(1, 6, false); // a separator
    tick(3, 15, false);
    // The accept button is checked and clicked only while the toolbar node is shown.
    settings().selectNode(SettingsNodes::ToolBar);
    auto *accept = control<QPushButton>(QStringLiteral("ToolBarAccept"));
    ASSERT_TRUE(accept->isVisibleTo(&settings()));
    accept->click();

    // Each entry is written as "1" or "0", a separator too.
    EXPECT_EQ(setting(QStringLiteral("Tool Bar №1"), QStringLiteral("Button1")), QStringLiteral("0"));
    EXPECT_EQ(setting(QStringLiteral("Tool Bar №1"), QStringLiteral("Button2")), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("Tool Bar №1"), QStringLiteral("Button6")), QStringLiteral("0"));
    EXPECT_EQ(setting(QStringLiteral("Tool Bar №2"), QStringLiteral("Button22")), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("Tool Bar №3"), QStringLiteral("Button15")), QStringLiteral("0"));
    EXPECT_EQ(setting(QStringLiteral("Tool Bar №4"), QStringLiteral("Button27")), QStringLiteral("1"));

    EXPECT_FALSE(commands().toolBarEntry(1, 1)->isVisible());
    EXPECT_FALSE(commands().toolBarEntry(1, 6)->isVisible());
    // An unticked separator is hidden but still a separator.
    EXPECT_TRUE(commands().toolBarEntry(1, 6)->isSeparator());
    EXPECT_TRUE(commands().toolBarEntry(1, 7)->isVisible());
    EXPECT_FALSE(commands().toolBarEntry(3, 15)->isVisible());
    // The button goes, the command's menu item stays.
    EXPECT_TRUE(main().action(QStringLiteral("N6"))->isVisible());
    // Outside expert mode the update button stays away, and the user is told.
    EXPECT_EQ(services.dialogs.texts().constLast(),
              QStringLiteral("Режим эксперта отключён!\rВы не сможете увидеть некоторые элементы на Tool Bar'е!"));
    // Entry 4,27 is ticked, but outside expert mode it stays hidden.
    EXPECT_FALSE(commands().toolBarEntry(4, 27)->isVisible());

    tick(1, 1, true);
    accept->click();
    EXPECT_TRUE(commands().toolBarEntry(1, 1)->isVisible());
    closeAndExit();
}

TEST_F(ToolBarPageTest, LoadingTicksTheStoredEntries)
{
    writeSetting(QStringLiteral("Tool Bar №4"), QStringLiteral("Button27"), QStringLiteral("1"));
    writeSetting(QStringLiteral("Tool Bar №2"), QStringLiteral("Button3"), QStringLiteral("1"));
    writeSetting(QStringLiteral("Form"), QStringLiteral("Expert"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(page().entry(4, 27)->checkState(), Qt::Checked);
    EXPECT_EQ(page().entry(2, 3)->checkState(), Qt::Checked);
    // An entry with no stored key loads unticked.
    EXPECT_EQ(page().entry(2, 4)->checkState(), Qt::Unchecked);
    // In expert mode the ticked update button may show.
    EXPECT_TRUE(commands().toolBarEntryShown(4, 27));
    closeAndExit();
}

TEST_F(ToolBarPageTest, TheBarsStartWithTheStoredEntriesAndTheDesignOnesElsewhere)
{
    writeSetting(QStringLiteral("Tool Bar №1"), QStringLiteral("Button1"), QStringLiteral("0"));
    writeSetting(QStringLiteral("Tool Bar №3"), QStringLiteral("Button15"), QStringLiteral("0"));
    ASSERT_TRUE(startProgram());
    // Stored entries decide their state; entries with no stored key, like 1,2, keep their design
    // state.
    EXPECT_FALSE(commands().toolBarEntryShown(1, 1));
    EXPECT_TRUE(commands().toolBarEntryShown(1, 2));
    EXPECT_FALSE(commands().toolBarEntryShown(3, 15));
    EXPECT_TRUE(commands().toolBarEntryShown(3, 14));
    EXPECT_FALSE(commands().toolBarEntryShown(4, 27)); // the update button's design
    closeAndExit();
}

TEST_F(ToolBarPageTest, ATickedUpdateButtonIsHiddenOutsideExpertModeAtStart)
{
    writeSetting(QStringLiteral("Tool Bar №4"), QStringLiteral("Button27"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    // The stored tick alone doesn't show the update button without Expert=1.
    EXPECT_FALSE(commands().toolBarEntryShown(4, 27));
    closeAndExit();
}

TEST_F(MenuStylePageTest, TheResetAppliesAndRemembersTheFirstStyle)
{
    writeSetting(QStringLiteral("Form"), QStringLiteral("Menu"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    ASSERT_EQ(current().color, DarkMenu);
    // The reset selects row 0, applies it and writes Menu=0 at once.
    settings().resetMenuStyle();
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(info(1)->text(), QStringLiteral("Классический"));
    EXPECT_EQ(current().color, MenuStyle::SystemMenu);
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Menu")), QStringLiteral("0"));
    closeAndExit();
}
