#include "base/CommandBuilder.h"

#include "base/CommandLayout.h"
#include "base/CommandRegistry.h"
#include "base/CommandTable.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace CommandBuilder {

void fillMenuBar(CommandRegistry &registry, QMenuBar *bar)
{
    for (const char *id : CommandLayout::menu(QLatin1String(CommandLayout::MenuBar))) {
        QAction *item = registry.action(QLatin1String(id));
        registry.menu(QLatin1String(id));
        bar->addAction(item);
    }
}

namespace {

const char *const ShownProperty = "entryShown";
const char *const CommandProperty = "entryCommand";

void applyEntryVisibility(QAction *entry)
{
    const auto *command = entry->property(CommandProperty).value<QAction *>();
    entry->setVisible(entryShown(entry) && (!command || command->isVisible()));
}

// A button of its own for the command's shared action, as the bar would
// make one, but with a visibility apart from the command's.
QAction *addCommandButton(QToolBar *bar, QAction *command, QMenu *menu, QToolButton::ToolButtonPopupMode mode)
{
    auto *tool = new QToolButton(bar);
    tool->setObjectName(command->objectName() + QStringLiteral("Button"));
    tool->setDefaultAction(command);
    tool->setAutoRaise(true);
    tool->setFocusPolicy(Qt::NoFocus);
    tool->setIconSize(bar->iconSize());
    tool->setToolButtonStyle(bar->toolButtonStyle());
    QObject::connect(bar, &QToolBar::iconSizeChanged, tool, &QToolButton::setIconSize);
    QObject::connect(bar, &QToolBar::toolButtonStyleChanged, tool, &QToolButton::setToolButtonStyle);
    if (menu) {
        // A command that owns the submenu opens it itself; handing the button
        // that menu again would take the command away from it.
        if (command->menu() != menu)
            tool->setMenu(menu);
        tool->setPopupMode(mode);
    }
    QAction *entry = bar->addWidget(tool);
    entry->setProperty(CommandProperty, QVariant::fromValue(command));
    applyEntryVisibility(entry);
    QObject::connect(command, &QAction::changed, entry, [entry] { applyEntryVisibility(entry); });
    return entry;
}

} // namespace

QToolBar *buildToolBar(CommandRegistry &registry, int number, QWidget *parent)
{
    auto *bar = new QToolBar(CommandLayout::toolBarTitle(number), parent);
    bar->setObjectName(CommandLayout::toolBarName(number));
    for (const CommandLayout::ToolButton &button : CommandLayout::toolBar(number)) {
        if (CommandLayout::isSeparator(button.id)) {
            bar->addSeparator();
            continue;
        }
        const QString id = QLatin1String(button.id);
        const CommandTable::Row *row = CommandTable::find(id);
        Q_ASSERT_X(row, "CommandBuilder::buildToolBar", "a tool bar names an id the command table does not hold");
        if (!row)
            continue;
        const bool dropDown = row->flags & CommandTable::Menu;
        QMenu *menu = dropDown ? registry.menu(id) : nullptr;
        if (button.click) {
            // The button runs its own command; its arrow opens the submenu.
            QAction *entry =
                addCommandButton(bar, registry.action(QLatin1String(button.click)), menu, QToolButton::MenuButtonPopup);
            // Named after the submenu it opens; it follows that one's visibility.
            bar->widgetForAction(entry)->setObjectName(id + QStringLiteral("Button"));
            entry->setProperty(CommandProperty, QVariant::fromValue(registry.action(id)));
            applyEntryVisibility(entry);
            continue;
        }
        addCommandButton(bar, registry.action(id), menu, QToolButton::InstantPopup);
    }
    return bar;
}

void setEntryShown(QAction *entry, bool shown)
{
    if (!entry)
        return;
    entry->setProperty(ShownProperty, shown);
    applyEntryVisibility(entry);
}

bool entryShown(const QAction *entry)
{
    const QVariant shown = entry ? entry->property(ShownProperty) : QVariant();
    return !shown.isValid() || shown.toBool();
}

} // namespace CommandBuilder
