#pragma once

class CommandRegistry;
class QAction;
class QMenuBar;
class QToolBar;
class QWidget;

// Menu bars and tool bars built from the command layouts.
namespace CommandBuilder {

// The menus of the menu bar, left to right.
void fillMenuBar(CommandRegistry &registry, QMenuBar *bar);
// Tool bar `number` (1..4): button K is the layout's entry K, separators
// counted; a submenu entry is a drop-down button.
// Each entry has a visibility of its own, so hiding a button leaves the
// command's menu items alone.
QToolBar *buildToolBar(CommandRegistry &registry, int number, QWidget *parent);

// An entry is shown while its own switch is on and its command is visible
// (a command hidden everywhere, such as the update outside expert mode,
// stays off the bar).
void setEntryShown(QAction *entry, bool shown);
bool entryShown(const QAction *entry);

} // namespace CommandBuilder
