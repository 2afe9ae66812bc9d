#pragma once

#include <QAnyStringView>
#include <QString>

#include <span>

// Where each command of the table stands: the main menu bar, every submenu,
// the editor's context menu, the tray menu and the four tool bars, each an
// ordered list of ids with separators as their own entry.
namespace CommandLayout {

inline constexpr const char *Separator = "-";

// The menu bar's menus, left to right.
inline constexpr const char *MenuBar = "MenuBar";
// The editor's context menu and the tray menu.
inline constexpr const char *ContextMenu = "PopupMenu1";
inline constexpr const char *TrayMenu = "PopupMenu2";

// The entries of a menu id; empty for an id that is not a menu.
std::span<const char *const> menu(QAnyStringView id);
// Every menu id with a layout, the menu bar included.
std::span<const char *const> menuIds();

struct ToolButton
{
    const char *id;              // a command, a submenu (drop-down) or Separator
    const char *click = nullptr; // a drop-down button whose own click runs this command
};

constexpr int ToolBarCount = 4;
// Tool bar 1..4: button K is entry K, as [Tool Bar №N] ButtonK counts them.
std::span<const ToolButton> toolBar(int number);
QString toolBarName(int number); // "ToolBar<number>"
QString toolBarTitle(int number);

inline bool isSeparator(const char *id)
{
    return id[0] == '-' && id[1] == '\0';
}

} // namespace CommandLayout
