/*
 * Splits the update file's text on line feeds into fields by position, and compares the published
 * version text with the program's own.
 */
#include "tools/UpdateInfo.h"

#include "config/ProductInfo.h"

#include <QStringList>

UpdateInfo UpdateInfo::fromText(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line end of the last line starts no line of its own.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    // An index past the last line reads as an empty text.
    auto line = [&lines](int index) { return index < lines.size() ? lines.at(index) : QString(); };

    UpdateInfo info;
    info.version = line(0);
    info.date = line(1);
    info.size = line(2);
    info.setupUrl = line(3);
    // Lines from the fifth onward are rejoined with line feeds: seven lines give three lines of
    // news.
    if (lines.size() > 4)
        info.news = lines.mid(4).join(QLatin1Char('\n'));
    return info;
}

bool UpdateInfo::offersNewVersion() const
{
    return version != ProductInfo::version();
}
