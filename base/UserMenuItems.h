#pragma once

#include <QString>

#include <span>

class CommandRegistry;
class QAction;

// The five user items of the editor's "Дополнительно" submenu: their
// captions and whether the submenu shows at all. What an item runs is
// decided by its caption (CustomActionTable).
namespace UserMenuItems {

constexpr int Count = 5;

// The command id of slot 1..5 (`N166`..`N170`), and its item.
const char *id(int slot);
QAction *item(CommandRegistry &registry, int slot);
// A caption that names one of the sixteen actions also gives the item that
// command's hint, for the hint line.
void setCaption(CommandRegistry &registry, int slot, const QString &caption);
QString caption(CommandRegistry &registry, int slot);

// The submenu `N165` and the separator before it in the context menu.
void setShown(CommandRegistry &registry, bool shown);
bool isShown(CommandRegistry &registry);

// As the main window starts: the submenu shown or not, and the captions of
// slots 1.. in order.
void apply(CommandRegistry &registry, bool shown, std::span<const QString> captions);

} // namespace UserMenuItems
