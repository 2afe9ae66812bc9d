#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The user's regional date and time texts. A system locale without a language
// (C or POSIX) gives Russian formats: a Russian program never shows "12/12/26".
namespace RegionalFormats {

QLocale locale();
QString shortDate(const QDate &date);
QString longTime(const QTime &time);
// The date-and-time text of log lines and stamps: date, " в ", time.
QString dateAndTime(const QDateTime &when);

} // namespace RegionalFormats
