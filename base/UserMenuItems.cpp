/*
 * Maps the five user slots to fixed command ids in the registry, sets and reads their captions,
 * and shows or hides the submenu together with the separator above it in the context menu. apply
 * shows or hides first, then sets captions.
 */
#include "base/UserMenuItems.h"

#include "base/CommandLayout.h"
#include "base/CommandRegistry.h"
#include "base/CustomActionTable.h"

#include <QMenu>

namespace UserMenuItems {

namespace {

constexpr const char *kItems[Count] = {"N166", "N167", "N168", "N169", "N170"};
constexpr const char *kSubmenu = "N165";

// The separator just above the submenu in the editor's context menu; the
// layout gives separators no id, so it is named here when first found.
QAction *separatorBefore(CommandRegistry &registry)
{
    QMenu *context = registry.menu(QLatin1String(CommandLayout::ContextMenu));
    const QList<QAction *> entries = context->actions();
    const qsizetype at = entries.indexOf(registry.action(QLatin1String(kSubmenu)));
    // Nothing is touched when the submenu is first in the menu, missing (indexOf gives -1), or
    // preceded by an ordinary item.
    if (at <= 0 || !entries[at - 1]->isSeparator())
        return nullptr;
    QAction *separator = entries[at - 1];
    separator->setObjectName(QStringLiteral("N185"));
    return separator;
}

} // namespace

const char *id(int slot)
{
    // Slots outside 1..5 give nullptr, which item, setCaption and caption turn into no action or
    // an empty string.
    return slot >= 1 && slot <= Count ? kItems[slot - 1] : nullptr;
}

QAction *item(CommandRegistry &registry, int slot)
{
    const char *itemId = id(slot);
    return itemId ? registry.action(QLatin1String(itemId)) : nullptr;
}

void setCaption(CommandRegistry &registry, int slot, const QString &caption)
{
    QAction *a = item(registry, slot);
    if (!a)
        return;
    a->setText(caption);
    // A caption that matches no table row leaves the item's earlier status tip in place.
    if (const char *command = CustomActionTable::commandFor(caption))
        a->setStatusTip(registry.action(QLatin1String(command))->statusTip());
}

QString caption(CommandRegistry &registry, int slot)
{
    QAction *a = item(registry, slot);
    return a ? a->text() : QString();
}

void setShown(CommandRegistry &registry, bool shown)
{
    registry.action(QLatin1String(kSubmenu))->setVisible(shown);
    if (QAction *separator = separatorBefore(registry))
        separator->setVisible(shown);
}

bool isShown(CommandRegistry &registry)
{
    return registry.action(QLatin1String(kSubmenu))->isVisible();
}

void apply(CommandRegistry &registry, bool shown, std::span<const QString> captions)
{
    setShown(registry, shown);
    // Three captions fill slots 1..3 and leave 4 and 5 as they were; seven captions stop at slot
    // 5.
    for (int slot = 1; slot <= Count && slot <= int(captions.size()); ++slot)
        setCaption(registry, slot, captions[slot - 1]);
}

} // namespace UserMenuItems
