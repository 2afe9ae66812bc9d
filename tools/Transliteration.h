#pragma once

#include <QString>
#include <QStringView>

// Russian Cyrillic to Latin letters, one character at a time: no look-ahead
// and no context, so "ЖУК" gives "ZhUK". A capital gives a capital followed
// by small letters. Every character without a Latin spelling of its own
// (Latin letters, digits, "№", the Ukrainian and Belarusian letters, any
// character outside Windows-1251) passes through unchanged.
QString transliterateText(QStringView text);
