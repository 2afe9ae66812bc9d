#pragma once

#include <QAnyStringView>
#include <QString>

#include <span>

// Every command of the main window: its menus, the editor's context menu,
// the tray menu and the buttons of the four tool bars. The id is the
// action's objectName and the key features bind their handlers to.
namespace CommandTable {

enum Flag : unsigned {
    Plain = 0,
    Check = 1,  // a switch with a tick
    Radio = 2,  // a tick exclusive among the radio rows of the same menu
    Menu = 4,   // a submenu; its entries are the layout of the same id
    Hidden = 8, // built but not shown until something shows it
};

struct Row
{
    const char *id;
    const char16_t *caption;
    const char16_t *hint; // the status tip; empty for a command without one
    int hot;              // [Hot] Hot<n>, 1..107; 0 when the user cannot reassign it
    int mainDefault;      // the shortcut code the main window gives by default
    int pageDefault;      // the hot-key page's default; differs only for "Вниз"
    unsigned flags;
    const char *icon;         // a freedesktop icon name, or nullptr
    const char16_t *hotLabel; // the hot-key page's label of the command
};

constexpr int HotCount = 107;

std::span<const Row> rows();
// nullptr for an id the table does not hold.
const Row *find(QAnyStringView id);
// The row of [Hot] Hot<number>; nullptr outside 1..107.
const Row *hotRow(int number);

inline QString idOf(const Row &row)
{
    return QLatin1String(row.id);
}
inline QString captionOf(const Row &row)
{
    return QString::fromUtf16(row.caption);
}
inline QString hintOf(const Row &row)
{
    return QString::fromUtf16(row.hint);
}

} // namespace CommandTable
