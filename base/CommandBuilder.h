#pragma once

class CommandRegistry;
class QMenuBar;
class QToolBar;
class QWidget;

// Menu bars and tool bars built from the command layouts.
namespace CommandBuilder {

// The menus of the menu bar, left to right.
void fillMenuBar(CommandRegistry &registry, QMenuBar *bar);
// Tool bar `number` (1..4): button K is the layout's entry K, separators
// counted; a submenu entry is a drop-down button.
QToolBar *buildToolBar(CommandRegistry &registry, int number, QWidget *parent);

} // namespace CommandBuilder
