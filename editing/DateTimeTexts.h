#pragma once

#include <QDateTime>
#include <QString>

// The date and time texts of the "Вставка" submenu and of the formats window,
// in the user's regional names and formats (Russian where the system has no
// language).
namespace DateTimeTexts {

constexpr int FormatCount = 17;

// The formats window's entry `index` (0..16) for the moment `when`.
QString format(int index, const QDateTime &when);

// What the menu item `commandId` (N32, N33, N34, N35, N53, N106) inserts;
// each starts with a space. Empty for another id.
QString menuText(const char *commandId, const QDateTime &when);

// The locale's month and day names as the formats use them: the names that
// stand alone ("декабрь"), and the short month name without its own point,
// since the formats put one after it.
QString longMonthName(int month);
QString shortMonthName(int month);
QString longDayName(int dayOfWeek);

} // namespace DateTimeTexts
