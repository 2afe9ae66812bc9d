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
            auto *tool = new QToolButton(bar);
            tool->setObjectName(id + QStringLiteral("Button"));
            tool->setDefaultAction(registry.action(QLatin1String(button.click)));
            tool->setMenu(menu);
            tool->setPopupMode(QToolButton::MenuButtonPopup);
            bar->addWidget(tool);
            continue;
        }
        QAction *item = registry.action(id);
        bar->addAction(item);
        if (dropDown) {
            if (auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(item)))
                tool->setPopupMode(QToolButton::InstantPopup);
        }
    }
    return bar;
}

} // namespace CommandBuilder
