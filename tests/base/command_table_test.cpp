/*
 * Checks the static command table, its hot-key numbering and the menu and tool-bar layouts, then
 * checks that a started program builds exactly those commands. The plain TEST cases read
 * CommandTable, HotKeyTable and CommandLayout directly and start nothing. BuiltCommandsTest starts
 * the program through ProgramFixture and gathers every action reachable from the menu bar, the
 * context menu and the tray menu. It then compares those actions with the tables: their order,
 * tool-bar buttons, shortcuts, enabled state and hints. Settings written before startProgram in
 * the Hot, Form and Tray sections are how a test changes what gets built.
 */
#include "support/ProgramFixture.h"

#include "base/CommandLayout.h"
#include "base/CommandRegistry.h"
#include "base/CommandTable.h"
#include "base/HotKeyTable.h"
#include "config/ShortcutCode.h"
#include "config/settings/SettingsWindow.h"
#include "documents/Document.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <map>

namespace {

// The Russian literals here are UTF-8 source text. They are turned into QString so they can be
// compared with the built captions.
QString str(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Every item under `menu`, submenus walked, keyed by id; an id met twice is
// counted so the test can say which.
void collect(QMenu *menu, std::map<QString, QAction *> &found, QStringList &twice)
{
    // Separators are skipped because they are not commands and have no id to check.
    for (QAction *item : menu->actions()) {
        if (item->isSeparator())
            continue;
        // emplace keeps the first action for an id and returns false on a repeat, so only the
        // second and later sightings go into twice.
        if (!found.emplace(item->objectName(), item).second)
            twice << item->objectName();
        // A submenu is walked as soon as its item is met, so ids from nested menus land in the
        // same map.
        if (QMenu *sub = item->menu())
            collect(sub, found, twice);
    }
}

TEST(CommandTableTest, EveryIdOnceAndEveryHotNumberBelongsToOneCommand)
{
    QSet<QString> ids;
    std::map<int, QString> byHot;
    // Ids must be unique across all rows, compared through idOf rather than the raw id field.
    for (const CommandTable::Row &row : CommandTable::rows()) {
        EXPECT_FALSE(ids.contains(CommandTable::idOf(row))) << row.id;
        ids.insert(CommandTable::idOf(row));
        // A hot value of 0 means the row has no hot-key number, so the range, uniqueness and label
        // checks do not apply to it.
        if (row.hot == 0)
            continue;
        // A non-zero number must lie in 1..HotCount, must be given to only one row, and must come
        // with a hotLabel.
        EXPECT_TRUE(row.hot >= 1 && row.hot <= CommandTable::HotCount) << row.id;
        EXPECT_TRUE(byHot.emplace(row.hot, CommandTable::idOf(row)).second)
            << "Hot" << row.hot << " given to " << row.id << " and " << byHot[row.hot].toStdString();
        EXPECT_NE(row.hotLabel, nullptr) << row.id;
    }
    // The numbers are in range and never repeated, so this count match means every number from 1
    // to HotCount is used once. The loop below then checks that hotRow finds each one.
    EXPECT_EQ(byHot.size(), size_t(CommandTable::HotCount));
    for (int n = 1; n <= CommandTable::HotCount; ++n)
        EXPECT_NE(CommandTable::hotRow(n), nullptr) << "Hot" << n;
}

TEST(CommandTableTest, HotKeyDefaultsAreTheDesignsAndDifferOnlyForDown)
{
    // Every non-zero default of the hot-key page.
    const std::map<int, int> designed = {
        {1, 16462},  {2, 16463},  {3, 16467},  {10, 16464}, {12, 16474}, {13, 16472},  {14, 49240}, {15, 16451},
        {16, 49219}, {17, 16470}, {19, 16430}, {21, 16454}, {22, 114},   {23, 16456},  {24, 16449}, {26, 16450},
        {27, 16457}, {28, 16469}, {44, 112},   {45, 113},   {48, 16460}, {105, 16452},
    };
    // A number missing from designed must default to 0 on the page. The main-window default
    // follows the page default except for number 105: its page default is 16452, but its
    // main-window default is 0.
    for (int n = 1; n <= HotKeyTable::Count; ++n) {
        const auto it = designed.find(n);
        const int page = it == designed.end() ? 0 : it->second;
        EXPECT_EQ(HotKeyTable::pageDefault(n), page) << "Hot" << n;
        EXPECT_EQ(HotKeyTable::mainWindowDefault(n), n == 105 ? 0 : page) << "Hot" << n;
    }
    const struct
    {
        int number;
        const char *id;
        const char *label;
    } spots[] = {
        {1, "N6", "Создать"},
        {11, "N16", "Выход"},
        {25, "N107", "Вставка (выбрать)"},
        {48, "MailToAuthor", "Написать письмо"},
        {51, "N134", "Вырезать в №1"},
        {71, "N712", "Вставить из №7"},
        {82, "N187", "Плавающее окошко"},
        {83, "N188", "Редактор логов"},
        {93, "ANSIOem1", "ANSI в Oem"},
        {104, "InvertCase", "Инвертировать"},
        {105, "N238", "Вниз"},
        {107, "N239", "Инвертировать"},
    };
    // Each spot ties a hot number to its command id and to the caption the hot-key page shows.
    // Captions may repeat: 104 and 107 are both "Инвертировать".
    for (const auto &spot : spots) {
        EXPECT_EQ(QLatin1String(CommandTable::hotRow(spot.number)->id), QLatin1String(spot.id)) << spot.number;
        EXPECT_EQ(HotKeyTable::caption(spot.number), str(spot.label)) << spot.number;
    }
}

TEST(CommandTableTest, LayoutsNameOnlyTableIdsAndToolBarsHaveTheDesignsLength)
{
    for (const char *menuId : CommandLayout::menuIds()) {
        // MenuBar is the one layout with no owning row. Every other menu id must be a table row
        // flagged Menu.
        if (QLatin1String(menuId) != QLatin1String(CommandLayout::MenuBar)) {
            const CommandTable::Row *owner = CommandTable::find(QLatin1String(menuId));
            ASSERT_NE(owner, nullptr) << menuId;
            EXPECT_TRUE(owner->flags & CommandTable::Menu) << menuId;
        }
        for (const char *entry : CommandLayout::menu(QLatin1String(menuId))) {
            if (CommandLayout::isSeparator(entry))
                continue;
            const CommandTable::Row *row = CommandTable::find(QLatin1String(entry));
            ASSERT_NE(row, nullptr) << entry << " in " << menuId;
            // An entry that is itself a menu must have a non-empty layout of its own, so no
            // submenu is built empty.
            if (row->flags & CommandTable::Menu) {
                EXPECT_FALSE(CommandLayout::menu(QLatin1String(entry)).empty()) << entry;
            }
        }
    }
    // These are the expected lengths of tool bars 1 to 4, separators counted. Because bars are
    // numbered from 1, bar n reads lengths[n - 1], which holds only while ToolBarCount is at most
    // 4.
    const size_t lengths[] = {18, 22, 15, 27};
    for (int n = 1; n <= CommandLayout::ToolBarCount; ++n) {
        EXPECT_EQ(CommandLayout::toolBar(n).size(), lengths[n - 1]) << "Tool Bar №" << n;
        for (const CommandLayout::ToolButton &button : CommandLayout::toolBar(n)) {
            // Separator entries need no table row. Every other button id must be a known command.
            if (!CommandLayout::isSeparator(button.id)) {
                EXPECT_NE(CommandTable::find(QLatin1String(button.id)), nullptr) << button.id;
            }
        }
    }
}

// Fixture for tests that start the program and inspect what the command registry built from the
// tables.
class BuiltCommandsTest : public ProgramFixture
{
protected:
    CommandRegistry &registry() { return main().commandRegistry(); }

    // Every item the user can reach: the menu bar, the context menu, the tray menu.
    std::map<QString, QAction *> reachable(QStringList &twice)
    {
        std::map<QString, QAction *> found;
        // Top-level menu-bar items are counted themselves before their menus are walked. The
        // context menu is then found by its layout id used as an object name, and the tray menu is
        // taken from the fake tray.
        for (QAction *top : main().menuBar()->actions()) {
            if (!found.emplace(top->objectName(), top).second)
                twice << top->objectName();
            if (top->menu())
                collect(top->menu(), found, twice);
        }
        collect(main().findChild<QMenu *>(QLatin1String(CommandLayout::ContextMenu)), found, twice);
        collect(services.tray.menu, found, twice);
        return found;
    }
};

TEST_F(BuiltCommandsTest, EveryCommandIsBuiltOnceWithTheTablesCaptionHintAndTick)
{
    ASSERT_TRUE(startProgram());
    QStringList twice;
    const std::map<QString, QAction *> found = reachable(twice);
    EXPECT_TRUE(twice.isEmpty()) << twice.join(u' ').toStdString();
    // The tray must show the very menu the registry built for TrayMenu.
    ASSERT_EQ(services.tray.menu, registry().menu(QLatin1String(CommandLayout::TrayMenu)));

    for (const CommandTable::Row &row : CommandTable::rows()) {
        const QString id = CommandTable::idOf(row);
        // The two pop-up menus are table rows but are not items inside any menu, so they cannot be
        // found. The +2 below accounts for them.
        if (id == QLatin1String(CommandLayout::ContextMenu) || id == QLatin1String(CommandLayout::TrayMenu))
            continue;
        const auto it = found.find(id);
        ASSERT_NE(it, found.end()) << row.id << " is not in any menu";
        QAction *item = it->second;
        // The item found in a menu must be the same QAction that main().action returns, so each
        // command has one action.
        EXPECT_EQ(item, main().action(id)) << row.id;
        EXPECT_EQ(item->text(), CommandTable::captionOf(row)) << row.id;
        EXPECT_EQ(item->statusTip(), CommandTable::hintOf(row)) << row.id;
        // Rows flagged either Check or Radio must give checkable actions. Other rows must not.
        EXPECT_EQ(item->isCheckable(), bool(row.flags & (CommandTable::Check | CommandTable::Radio))) << row.id;
        EXPECT_EQ(item->menu() != nullptr, bool(row.flags & CommandTable::Menu)) << row.id;
    }
    // Every other row was found, and nothing extra was. With N rows, found must hold exactly N - 2
    // entries.
    EXPECT_EQ(found.size() + 2, CommandTable::rows().size());

    // Each menu stands in the order of its layout.
    for (const char *menuId : CommandLayout::menuIds()) {
        if (QLatin1String(menuId) == QLatin1String(CommandLayout::MenuBar))
            continue;
        // Each built menu is compared position by position with its layout, separators included.
        // The menu bar is left out of this loop.
        const QList<QAction *> items = registry().menu(QLatin1String(menuId))->actions();
        const auto layout = CommandLayout::menu(QLatin1String(menuId));
        ASSERT_EQ(size_t(items.size()), layout.size()) << menuId;
        for (size_t k = 0; k < layout.size(); ++k) {
            // Entry numbers in the messages count from 1.
            if (CommandLayout::isSeparator(layout[k]))
                EXPECT_TRUE(items[k]->isSeparator()) << menuId << " entry " << k + 1;
            else
                EXPECT_EQ(items[k]->objectName(), QLatin1String(layout[k])) << menuId << " entry " << k + 1;
        }
    }
    closeAndExit();
}

TEST_F(BuiltCommandsTest, CaptionsAndHintsAsTheDesignGivesThem)
{
    ASSERT_TRUE(startProgram());
    const struct
    {
        const char *id;
        const char *caption;
        const char *hint;
    } designed[] = {
        {"N8", "Сохранить", ""},
        {"N163", "Обновить", "Обновить внешний вид программы с восстановлением некоторых предыдущих настроек"},
        {"N159", "Простой", "Сделать текст не отформатированным (для некоторых видов документов)"},
        {"N238", "Вниз", "Переместить курсор в конец документа с прокруткой страниц"},
        {"N234", "Панель \"Вид, Утилиты, Справка\"", ""},
        {"N225", "Проверить...", "Проверить последние файлы на работоспособность"},
        {"N165", "Дополнительно", "Пользовательские пункты меню"},
        {"N169", "Настроить...", "Настроить четвёртую ячейку..."},
        {"N190", "Скрыть", "Скрыть программу"},
        {"N712", "Ячейки №7", ""},
        {"N4", "Вид", ""},
        {"N126", "Виртуальная клавиатура", "Вызвать встроенную виртуальную клавиатуру"},
        {"N203", "Калькулятор", "Вызвать встроенный калькулятор"},
    };
    // An empty hint in the design means the status tip must be empty too, as for N8.
    for (const auto &d : designed) {
        QAction *item = main().action(QLatin1String(d.id));
        ASSERT_NE(item, nullptr) << d.id;
        EXPECT_EQ(item->text(), str(d.caption)) << d.id;
        EXPECT_EQ(item->statusTip(), str(d.hint)) << d.id;
    }
    QStringList bar;
    for (QAction *top : main().menuBar()->actions())
        bar << top->text();
    // actions() also returns hidden actions, so the HTML title is listed even though HtmlMenu is
    // hidden by default.
    EXPECT_EQ(bar, QStringList({str("Файл"), str("Правка"), str("Формат"), str("Вид"), str("Утилиты"), str("HTML"),
                                str("Справка")}));
    EXPECT_FALSE(main().action(QStringLiteral("HtmlMenu"))->isVisible());
    EXPECT_FALSE(main().action(QStringLiteral("N187"))->isVisible());
    EXPECT_FALSE(main().action(QStringLiteral("N219"))->isVisible());
    EXPECT_TRUE(main().action(QStringLiteral("N19"))->isVisible());
    closeAndExit();
}

TEST_F(BuiltCommandsTest, UpdateIsShownInExpertMode)
{
    // Form/Expert=1 is written before start, because the setting is read when the program starts.
    writeSetting(QStringLiteral("Form"), QStringLiteral("Expert"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    QAction *update = main().action(QStringLiteral("N219"));
    EXPECT_TRUE(update->isVisible());
    // Entry 27 is the last entry of tool bar 4, whose length is 27. Its button must show the N219
    // action itself, so showing N219 also shows the button.
    EXPECT_TRUE(main().commandRegistry().toolBarEntry(4, 27)->isVisible());
    EXPECT_EQ(qobject_cast<QToolButton *>(main()
                                              .findChild<QToolBar *>(QStringLiteral("ToolBar4"))
                                              ->widgetForAction(main().commandRegistry().toolBarEntry(4, 27)))
                  ->defaultAction(),
              update);
    closeAndExit();
}

TEST_F(BuiltCommandsTest, ToolBarButtonKIsEntryKOfItsList)
{
    ASSERT_TRUE(startProgram());
    for (int n = 1; n <= CommandLayout::ToolBarCount; ++n) {
        auto *bar = main().findChild<QToolBar *>(CommandLayout::toolBarName(n));
        ASSERT_NE(bar, nullptr) << n;
        const QList<QAction *> buttons = bar->actions();
        const auto layout = CommandLayout::toolBar(n);
        ASSERT_EQ(size_t(buttons.size()), layout.size()) << "ToolBar" << n;
        for (size_t k = 0; k < layout.size(); ++k) {
            const char *id = layout[k].id;
            const std::string where = "ToolBar" + std::to_string(n) + " button " + std::to_string(k + 1);
            if (CommandLayout::isSeparator(id)) {
                EXPECT_TRUE(buttons[k]->isSeparator()) << where;
                continue;
            }
            QAction *command = main().action(QLatin1String(id));
            auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(buttons[k]));
            ASSERT_NE(tool, nullptr) << where;
            // An entry with click set is a split button. Its own click runs the click command,
            // while its drop-down is the menu of the entry's command.
            if (layout[k].click) {
                // A drop-down whose own click runs another command.
                EXPECT_EQ(tool->defaultAction(), main().action(QLatin1String(layout[k].click))) << where;
                EXPECT_EQ(tool->menu(), command->menu()) << where;
                continue;
            }
            EXPECT_EQ(tool->defaultAction(), command) << where;
            // A plain entry whose command has a menu opens that menu on any press, since it has no
            // separate click command.
            if (command->menu()) {
                EXPECT_EQ(tool->popupMode(), QToolButton::InstantPopup) << where;
            }
        }
    }
    // Shared with the menu: one action per command.
    auto *bar1 = main().findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    // Button 3 of tool bar 1 (index 2) must show the same N8 action the menus use, not a copy.
    EXPECT_EQ(qobject_cast<QToolButton *>(bar1->widgetForAction(bar1->actions()[2]))->defaultAction(),
              main().action(QStringLiteral("N8")));
    closeAndExit();
}

TEST_F(BuiltCommandsTest, ShortcutsAreTheDefaultsWithoutAHotSection)
{
    ASSERT_TRUE(startProgram());
    // With no Hot section, each hot row gets its mainDefault through ShortcutCode. N238, number
    // 105, therefore gets none, because its main-window default is 0.
    for (int n = 1; n <= CommandTable::HotCount; ++n) {
        const CommandTable::Row *row = CommandTable::hotRow(n);
        EXPECT_EQ(main().action(CommandTable::idOf(*row))->shortcut(), ShortcutCode::toKeySequence(row->mainDefault))
            << row->id;
    }
    EXPECT_EQ(main().action(QStringLiteral("N8"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_TRUE(main().action(QStringLiteral("N238"))->shortcut().isEmpty());
    EXPECT_TRUE(main().action(QStringLiteral("N216"))->shortcut().isEmpty());
    closeAndExit();
}

TEST_F(BuiltCommandsTest, ShortcutsComeFromTheHotSection)
{
    const std::map<int, int> written = {
        {3, 0},             // Сохранить loses Ctrl+S
        {11, 16465},        // Выход: Ctrl+Q, shown by the second Выход too
        {105, 16452},       // Вниз: Ctrl+D
        {26, 16466},        // Полужирный: Ctrl+R
        {93, 0x8000 | 112}, // ANSI в Oem: Alt+F1
    };
    // Each key name comes from HotKeyTable::key(n). A written 0 clears the default shortcut rather
    // than keeping it.
    for (const auto &[n, code] : written)
        writeSetting(QStringLiteral("Hot"), HotKeyTable::key(n), QString::number(code));
    ASSERT_TRUE(startProgram());
    for (int n = 1; n <= CommandTable::HotCount; ++n) {
        const CommandTable::Row *row = CommandTable::hotRow(n);
        const auto it = written.find(n);
        // Numbers not written keep their row's mainDefault.
        const int code = it == written.end() ? row->mainDefault : it->second;
        EXPECT_EQ(main().action(CommandTable::idOf(*row))->shortcut(), ShortcutCode::toKeySequence(code)) << row->id;
    }
    // N216 shows number 11's shortcut but with WidgetShortcut context, while N16 keeps
    // WindowShortcut. Only N16 acts across the whole window.
    QAction *exit2 = main().action(QStringLiteral("N216"));
    EXPECT_EQ(exit2->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(exit2->shortcutContext(), Qt::WidgetShortcut);
    EXPECT_EQ(main().action(QStringLiteral("N16"))->shortcutContext(), Qt::WindowShortcut);
    closeAndExit();
}

TEST_F(BuiltCommandsTest, ACommandWithoutAHandlerIsDisabled)
{
    ASSERT_TRUE(startProgram());
    CommandRegistry &r = registry();
    // unknownBindings lists the ids bound in the registry that the table does not have. There must
    // be none.
    EXPECT_TRUE(r.unknownBindings().isEmpty()) << r.unknownBindings().join(u' ').toStdString();
    for (const CommandTable::Row &row : CommandTable::rows()) {
        // Qt disables what it hides.
        if (row.flags & CommandTable::Hidden)
            continue;
        // A menu row is enabled whether or not it is bound. Any other visible row is enabled
        // exactly when a handler is bound to its id.
        const bool menu = row.flags & CommandTable::Menu;
        EXPECT_EQ(r.action(QLatin1String(row.id))->isEnabled(), menu || r.isBound(QLatin1String(row.id))) << row.id;
    }
    // The commands that work today stay working.
    for (const char *id : {"N6",   "N7",   "N8",   "N9",   "N16",  "N216", "N50",  "N159", "N160", "N20",  "N19",
                           "N226", "N51",  "N229", "N231", "N232", "N233", "N234", "N48",  "N188", "N173", "N182",
                           "N184", "N225", "N12",  "N143", "N116", "N166", "N61",  "N107", "HTML2"})
        EXPECT_TRUE(r.action(QLatin1String(id))->isEnabled()) << id;
    for (const char *id : {"N187", "N219", "HtmlEdit"})
        EXPECT_FALSE(r.action(QLatin1String(id))->isEnabled()) << id;
    // A window created after the main window binds its commands late.
    r.bind("HtmlEdit", [] {});
    // A binding made after the program has started enables the action at once.
    EXPECT_TRUE(r.action(QStringLiteral("HtmlEdit"))->isEnabled());
    closeAndExit();
}

TEST_F(BuiltCommandsTest, AHintGoesToTheHintLineNotOverTheStatusPanels)
{
    ASSERT_TRUE(startProgram());
    auto *hintLine = main().findChild<QStatusBar *>(QStringLiteral("StatusBar2"));
    auto *status = main().findChild<QStatusBar *>(QStringLiteral("StatusBar1"));
    QAction *refresh = main().action(QStringLiteral("N163"));
    // showStatusText sends a status-tip event from the tool bar. The tip must reach StatusBar2 and
    // leave StatusBar1 empty.
    refresh->showStatusText(main().findChild<QToolBar *>(QStringLiteral("ToolBar4")));
    EXPECT_EQ(hintLine->currentMessage(), refresh->statusTip());
    EXPECT_TRUE(status->currentMessage().isEmpty());

    // With hints only as pop-ups the hint line stays as it was.
    hintLine->clearMessage();
    // After this call the same event must show on neither bar.
    main().setHintMode(true, false);
    refresh->showStatusText(main().findChild<QToolBar *>(QStringLiteral("ToolBar4")));
    EXPECT_TRUE(hintLine->currentMessage().isEmpty());
    EXPECT_TRUE(status->currentMessage().isEmpty());
    closeAndExit();
}

TEST_F(BuiltCommandsTest, TrayExitEndsTheProgramEvenWhenClosingGoesToTheTray)
{
    writeSetting(QStringLiteral("Tray"), QStringLiteral("TrayClose"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    main().show();
    QAction *exit = main().action(QStringLiteral("N195"));
    // The tray's exit item must be the registry's N195 action itself.
    ASSERT_TRUE(services.tray.menu->actions().contains(exit));
    exit->trigger();
    // Triggering exit clears the live trayClose switch in the settings window.
    EXPECT_FALSE(program->forms().settings->trayClose());
    // Only this run: the stored switch stays on.
    EXPECT_EQ(setting(QStringLiteral("Tray"), QStringLiteral("TrayClose")), QStringLiteral("1"));
    exitRun();
}

TEST_F(BuiltCommandsTest, ContextMenuEditsTheDocumentAndDeleteRespectsReadOnly)
{
    ASSERT_TRUE(startProgram());
    QTextEdit *edit = main().document().richEdit();
    edit->setPlainText(QStringLiteral("письмо"));
    auto *context = main().findChild<QMenu *>(QLatin1String(CommandLayout::ContextMenu));
    // ASSERT inside a lambda returns only from the lambda, so a missing item fails the test and
    // skips that trigger, but the test goes on.
    auto run = [&](const char *id) {
        QAction *item = main().action(QLatin1String(id));
        ASSERT_TRUE(context->actions().contains(item)) << id;
        item->trigger();
    };
    run("N43");
    // N43 selects the whole text.
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("письмо"));
    // With N50 ticked, N41 must leave the selection in place. With N50 unticked, N41 deletes it,
    // and N36 then brings the text back.
    main().action(QStringLiteral("N50"))->setChecked(true);
    run("N41");
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("письмо"));
    main().action(QStringLiteral("N50"))->setChecked(false);
    run("N41");
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    run("N36");
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("письмо"));
    exitRun();
}

} // namespace
