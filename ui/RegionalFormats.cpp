#include "ui/RegionalFormats.h"

namespace RegionalFormats {

QLocale locale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
        return QLocale(QLocale::Russian, QLocale::Russia);
    return system;
}

QString shortDate(const QDate &date)
{
    return locale().toString(date, QLocale::ShortFormat);
}

QString longTime(const QTime &time)
{
    // The long time format of Qt includes the time zone; the program's long
    // time is hours, minutes and seconds in the user's notation.
    QString format = locale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t')).replace(QLatin1String("  "), QLatin1String(" "));
    return locale().toString(time, format.trimmed());
}

QString dateAndTime(const QDateTime &when)
{
    return shortDate(when.date()) + QStringLiteral(" в ") + longTime(when.time());
}

} // namespace RegionalFormats
