#pragma once

#include "base/CommandTable.h"

#include <QString>

// The 107 reassignable commands, stored as [Hot] Hot1..Hot107; each is a row
// of the command table, found by its [Hot] number.
namespace HotKeyTable {

constexpr int Count = CommandTable::HotCount;

// Label of command `number` (1..107) on the hot-key page.
QString caption(int number);
// The command's default shortcut as the main window gives it at start.
int mainWindowDefault(int number);
// The page's default value; differs from the main window's only for "Вниз".
int pageDefault(int number);
QString key(int number); // "Hot<number>"

} // namespace HotKeyTable
