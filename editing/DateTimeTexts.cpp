/*
 * Builds the texts that the formats window and the "Вставка" submenu insert for a given moment,
 * from the regional date and time formats and the locale's stand-alone month and day names.
 * format() turns a list index into one of seventeen layouts assembled from two-digit day, month
 * and year, the full year and those names; menuText() turns a menu command id into a text that
 * starts with one space.
 */
#include "editing/DateTimeTexts.h"

#include "ui/RegionalFormats.h"

#include <cstring>

namespace DateTimeTexts {

namespace {

// Keeps only the last two digits, zero-padded: year 2024 gives "24", day 5 gives "05".
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

QString date(const QDateTime &when)
{
    return RegionalFormats::shortDate(when.date());
}

QString time(const QDateTime &when)
{
    return RegionalFormats::longTime(when.time());
}

// The system's standard form: the time is left out at exactly midnight.
QString dateTime(const QDateTime &when)
{
    // An exact comparison: at 00:00:00 only the date is returned, at 00:00:01 the date and the
    // time.
    if (when.time() == QTime(0, 0))
        return date(when);
    return date(when) + QLatin1Char(' ') + time(when);
}

} // namespace

QString longMonthName(int month)
{
    return RegionalFormats::locale().standaloneMonthName(month, QLocale::LongFormat);
}

QString shortMonthName(int month)
{
    QString name = RegionalFormats::locale().standaloneMonthName(month, QLocale::ShortFormat);
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

QString longDayName(int dayOfWeek)
{
    return RegionalFormats::locale().standaloneDayName(dayOfWeek, QLocale::LongFormat);
}

QString format(int index, const QDateTime &when)
{
    // Every piece is built whatever the index, and the switch only picks a layout. For 5 March
    // 2024, index 15 gives "05/03/24" and index 16 gives "05/03/2024".
    const QDate d = when.date();
    const QString dd = twoDigits(d.day());
    const QString mm = twoDigits(d.month());
    const QString yy = twoDigits(d.year());
    const QString yyyy = QString::number(d.year());
    const QString mmm = shortMonthName(d.month());
    const QString mmmm = longMonthName(d.month());
    const QString dddd = longDayName(d.dayOfWeek());
    const QString comma = QStringLiteral(", ");
    const QString dash = QStringLiteral("-");
    const QString slash = QStringLiteral("/");
    switch (index) {
    case 0:
        return dateTime(when);
    case 1:
        return time(when);
    case 2:
        return date(when);
    case 3:
        return mmmm + comma + yyyy;
    case 4:
        return mmmm + comma + yyyy + QStringLiteral(" года");
    case 5:
        return mmmm + comma + dd;
    case 6:
        return mmmm;
    case 7:
        return dddd;
    case 8:
        return dddd + comma + dd;
    case 9:
        return dd + dash + mmm + dash + yyyy;
    case 10:
        return dd + dash + mmm + dash + yyyy + QStringLiteral(" года");
    case 11:
        return dd + QLatin1Char(' ') + mmm + QStringLiteral(". ") + yyyy + QStringLiteral(" г.");
    case 12:
        return dd + dash + mmm + dash + yy;
    case 13:
        return yyyy;
    case 14:
        return yyyy + QStringLiteral(" год");
    case 15:
        return dd + slash + mm + slash + yy;
    case 16:
        return dd + slash + mm + slash + yyyy;
    // Any index outside 0..16 gives an empty string.
    default:
        return {};
    }
}

QString menuText(const char *commandId, const QDateTime &when)
{
    const QString space = QStringLiteral(" ");
    const QString gap = QStringLiteral("  ");
    // commandId must be a null-terminated string, since ids are compared by content and not by
    // pointer. N32 and N33 put two spaces between the time and the date.
    auto is = [commandId](const char *id) { return std::strcmp(commandId, id) == 0; };
    if (is("N32"))
        return space + time(when) + gap + date(when);
    if (is("N33"))
        return space + date(when) + gap + time(when);
    if (is("N34"))
        return space + date(when);
    if (is("N35"))
        return space + time(when);
    if (is("N53"))
        return space + QString::number(when.date().year()) + QStringLiteral(" год");
    if (is("N106"))
        return space + longMonthName(when.date().month());
    return {};
}

} // namespace DateTimeTexts
