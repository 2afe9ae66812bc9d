/*
 * Turns each command-table row into one QAction parented to the window and kept in a hash by id,
 * then hands those actions to menus, bindings and tool bars. menu() assembles a submenu from
 * CommandLayout on first request and caches it. Each bind goes through markBound, which records
 * the id so that disableUnbound() can grey out every non-menu command left without a handler, and
 * which re-enables a command bound later. Tool-bar entries are found by the tool bar's object name
 * and shown or hidden through CommandBuilder.
 */
#include "base/CommandRegistry.h"

#include "base/CommandBuilder.h"
#include "base/CommandLayout.h"
#include "base/CommandTable.h"
#include "config/IniFile.h"

#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

CommandRegistry::CommandRegistry(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("CommandRegistry"));
    for (const CommandTable::Row &row : CommandTable::rows()) {
        auto *item = new QAction(CommandTable::captionOf(row), window);
        item->setObjectName(CommandTable::idOf(row));
        item->setStatusTip(CommandTable::hintOf(row));
        // A Radio row (flags 2) is made checkable as well, because the mask covers both bits.
        item->setCheckable(row.flags & (CommandTable::Check | CommandTable::Radio));
        if (row.icon)
            item->setIcon(QIcon::fromTheme(QLatin1String(row.icon)));
        if (row.flags & CommandTable::Hidden)
            item->setVisible(false);
        Q_ASSERT(!m_actions.contains(item->objectName()));
        m_actions.insert(item->objectName(), item);
    }
}

QAction *CommandRegistry::action(QAnyStringView id) const
{
    QAction *item = m_actions.value(id.toString());
    Q_ASSERT_X(item, "CommandRegistry::action", "the id is not in the command table");
    return item;
}

QAction *CommandRegistry::markBound(const char *id)
{
    const QString key = QLatin1String(id);
    QAction *item = m_actions.value(key);
    Q_ASSERT_X(item, "CommandRegistry::bind", "the id is not in the command table");
    if (item) {
        m_bound.insert(key);
        // A window created after the main window binds its commands late.
        if (m_unboundDisabled)
            item->setEnabled(true);
    } else
        m_unknown << key;
    return item;
}

QMenu *CommandRegistry::menu(QAnyStringView id)
{
    const QString key = id.toString();
    if (QMenu *built = m_menus.value(key))
        return built;
    QAction *owner = action(id);
    if (!owner)
        return nullptr;
    auto *built = new QMenu(CommandTable::captionOf(*CommandTable::find(key)), m_window);
    built->setObjectName(key);
    // The menu is cached before its entries are added, so a layout that leads back to this id gets
    // this same menu instead of recursing without end.
    m_menus.insert(key, built);
    QActionGroup *radios = nullptr;
    for (const char *entry : CommandLayout::menu(key)) {
        if (CommandLayout::isSeparator(entry)) {
            built->addSeparator();
            continue;
        }
        const CommandTable::Row *row = CommandTable::find(QLatin1String(entry));
        Q_ASSERT_X(row, "CommandRegistry::menu", "a layout names an id the command table does not hold");
        if (!row)
            continue;
        QAction *item = action(QLatin1String(entry));
        if (row->flags & CommandTable::Menu)
            item->setMenu(menu(QLatin1String(entry)));
        if (row->flags & CommandTable::Radio) {
            // There is one group per built menu, created at its first radio entry. Every radio
            // entry of this menu joins it, whatever separators lie between them.
            if (!radios)
                radios = new QActionGroup(built);
            radios->addAction(item);
        }
        built->addAction(item);
    }
    owner->setMenu(built);
    return built;
}

void CommandRegistry::disableUnbound()
{
    m_unboundDisabled = true;
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const CommandTable::Row *row = CommandTable::find(it.key());
        // Every key came from the table, so find() cannot return nullptr here. Menu rows are
        // skipped so that submenus stay reachable.
        if (!(row->flags & CommandTable::Menu) && !m_bound.contains(it.key()))
            it.value()->setEnabled(false);
    }
}

QAction *CommandRegistry::toolBarEntry(int bar, int k) const
{
    const auto *toolBar = m_window->findChild<QToolBar *>(CommandLayout::toolBarName(bar));
    if (!toolBar)
        return nullptr;
    const QList<QAction *> entries = toolBar->actions();
    // k is 1-based: with five entries, k = 5 gives entries[4] and k = 6 gives nullptr.
    return k >= 1 && k <= entries.size() ? entries[k - 1] : nullptr;
}

void CommandRegistry::setToolBarEntryShown(int bar, int k, bool shown)
{
    CommandBuilder::setEntryShown(toolBarEntry(bar, k), shown);
}

void CommandRegistry::showToolBarEntriesAsStored(const IniFile &ini)
{
    for (int bar = 1; bar <= 4; ++bar) {
        // The loop stops at the first missing entry, so each bar is read up to its last action.
        for (int k = 1; QAction *entry = toolBarEntry(bar, k); ++k)
            CommandBuilder::setEntryShown(entry, ini.read(Keys::toolBarButton(bar, k)));
    }
}

bool CommandRegistry::toolBarEntryShown(int bar, int k) const
{
    const QAction *entry = toolBarEntry(bar, k);
    return entry && CommandBuilder::entryShown(entry);
}
