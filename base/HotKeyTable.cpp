/*
 * Each answer comes from the command table's row for the hot-key number, giving an empty caption
 * or a 0 default when there is no row.
 */
#include "base/HotKeyTable.h"

#include "base/CommandTable.h"
#include "config/SettingsKeys.h"

namespace HotKeyTable {

QString caption(int number)
{
    const CommandTable::Row *row = CommandTable::hotRow(number);
    return row ? QString::fromUtf16(row->hotLabel) : QString();
}

int pageDefault(int number)
{
    const CommandTable::Row *row = CommandTable::hotRow(number);
    return row ? row->pageDefault : 0;
}

int mainWindowDefault(int number)
{
    const CommandTable::Row *row = CommandTable::hotRow(number);
    return row ? row->mainDefault : 0;
}

QString key(int number)
{
    return Keys::hot(number).name;
}

} // namespace HotKeyTable
