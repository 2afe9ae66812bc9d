/*
 * Checks the five configurable menu items N166 to N170. A registry-level test sets each table
 * row's caption on one of the items, triggers it and watches every command action with signal
 * spies. The fixture tests restart the program with stored settings and check the captions, hints
 * and visibility, and the settings window an item opens. Dispatch goes by caption, so one item
 * reaches a different command whenever its text changes.
 */
#include "support/DocumentFixture.h"

#include "base/CommandRegistry.h"
#include "base/CustomActionTable.h"
#include "config/settings/SettingsWindow.h"
#include "editing/CustomActions.h"

#include <QMenu>
#include <QSignalSpy>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Indexed from zero here, while the fixture's item(k) takes 1 to 5.
constexpr const char *kItems[] = {"N166", "N167", "N168", "N169", "N170"};

// Each of the sixteen captions, on any of the five items, runs its own
// command and no other; an unknown caption runs nothing.
TEST(CustomActionDispatch, EachCaptionRunsItsCommandFromAnyItem)
{
    TempProgramFolder folder;
    ScriptedPlatform services;
    AppContext context(folder.root(), services.platform(), {});
    QWidget window;
    CommandRegistry registry(&window);
    context.commands = &registry;
    CustomActions actions(registry, context);

    int item = 0;
    // Spies are rebuilt for every row so each caption's counts start at zero and earlier triggers
    // don't carry over.
    for (const CustomActionTable::Row &row : CustomActionTable::Rows) {
        const QString caption = QString::fromUtf16(row.caption);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const CustomActionTable::Row &other : CustomActionTable::Rows)
            spies.push_back(
                std::make_unique<QSignalSpy>(registry.action(QLatin1String(other.commandId)), &QAction::triggered));
        // Rows cycle through the five items: rows 0 and 5 both use N166, rows 1 and 6 both use
        // N167.
        const char *id = kItems[item++ % 5];
        registry.action(QLatin1String(id))->setText(caption);
        registry.action(QLatin1String(id))->trigger();
        for (size_t k = 0; k < spies.size(); ++k) {
            // Ids are compared by content with strcmp, not by pointer.
            const bool isTarget = std::strcmp(CustomActionTable::Rows[k].commandId, row.commandId) == 0;
            EXPECT_EQ(spies[k]->count(), isTarget ? 1 : 0) << caption.toStdString() << " ran " << k;
        }
    }

    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const CustomActionTable::Row &other : CustomActionTable::Rows)
        spies.push_back(
            std::make_unique<QSignalSpy>(registry.action(QLatin1String(other.commandId)), &QAction::triggered));
    // These are near-misses of a known caption, either in a different case or with a trailing
    // space, so matching has to be exact; "Абзац" itself opens the paragraph page in the test
    // below.
    for (const char *caption : {"абзац", "Абзац ", "Что-то"}) {
        registry.action(QStringLiteral("N168"))->setText(QString::fromUtf8(caption));
        registry.action(QStringLiteral("N168"))->trigger();
    }
    for (const auto &spy : spies)
        EXPECT_EQ(spy->count(), 0);
    // An unknown caption also shows no message and writes no log line.
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
    EXPECT_TRUE(folder.logEntries(QStringLiteral("Temp/Log.log")).isEmpty());
}

class CustomActionsTest : public DocumentFixture
{
protected:
    // Takes k from 1 to 5: item(1) is kItems[0], "N166".
    QAction *item(int k) { return main().action(QLatin1String(kItems[k - 1])); }
    SettingsWindow &settings() { return *context->forms.settings; }
};

TEST_F(CustomActionsTest, ItemsTakeTheirCaptionsAndHintsFromTheSettingsAtStart)
{
    EXPECT_EQ(item(1)->text(), QStringLiteral("Настроить..."));
    EXPECT_EQ(item(1)->statusTip(), QStringLiteral("Настроить первую ячейку..."));
    // The settings are written while the program is closed, and only the restart reads them.
    closeAndExit();
    writeSetting(QStringLiteral("Form"), QStringLiteral("Play4"), QStringLiteral("Абзац"));
    writeSetting(QStringLiteral("Form"), QStringLiteral("Play"), QStringLiteral("0"));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(item(4)->text(), QStringLiteral("Абзац"));
    EXPECT_EQ(item(4)->statusTip(), main().action(QStringLiteral("N111"))->statusTip());
    // With Play set to "0" the test expects N165 hidden; with the default settings the next test
    // finds it visible.
    EXPECT_FALSE(main().action(QStringLiteral("N165"))->isVisible());

    item(4)->trigger();
    EXPECT_TRUE(settings().isVisible());
    EXPECT_EQ(settings().windowTitle(), QStringLiteral("Настройка - Документ - Абзац"));
}

TEST_F(CustomActionsTest, ConfigureOpensTheMenuItemsPageAndLogsIt)
{
    EXPECT_TRUE(main().action(QStringLiteral("N165"))->isVisible());
    item(5)->trigger();
    EXPECT_TRUE(settings().isVisible());
    EXPECT_EQ(settings().currentNode(), 17);
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).last(), QStringLiteral("Запуск настроек программы"));
}

} // namespace
