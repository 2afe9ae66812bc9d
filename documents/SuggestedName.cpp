/*
 * Turns document lines into a comma-separated text and a proposed file name, and formats the
 * quick-save time stamp. suggestedFileName builds on commaText, then cuts, cleans and trims its
 * result.
 */
#include "documents/SuggestedName.h"

namespace {

bool needsQuotes(const QString &line)
{
    for (const QChar ch : line) {
        // Code points up to 0x20 cover the blank and every control character.
        if (ch.unicode() <= 0x20 || ch == QLatin1Char(',') || ch == QLatin1Char('"'))
            return true;
    }
    return false;
}

} // namespace

QString commaText(const QStringList &lines)
{
    QStringList parts;
    parts.reserve(lines.size());
    for (const QString &line : lines) {
        if (needsQuotes(line)) {
            QString inner = line;
            inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            parts << QLatin1Char('"') + inner + QLatin1Char('"');
        } else {
            parts << line;
        }
    }
    return parts.join(QLatin1Char(','));
}

QString suggestedFileName(const QStringList &lines)
{
    // The cut to 20 comes before the cleaning, so the name can end up shorter: the line "Hello,
    // world" becomes "\"Hello, world\"", and losing its quotes leaves "Hello, world".
    QString name = commaText(lines).left(255).left(20);
    for (const QChar bad : QStringLiteral("\\/:*?\"<>|")) {
        // Twenty removals per character are enough for a name of at most 20 characters.
        for (int n = 0; n < 20; ++n) {
            const qsizetype at = name.indexOf(bad);
            if (at < 0)
                break;
            name.remove(at, 1);
        }
    }
    qsizetype lead = 0;
    while (lead < name.size() && name[lead] == QLatin1Char(' '))
        ++lead;
    name.remove(0, lead);
    return name.isEmpty() ? QStringLiteral("Новый файл") : name;
}

QString quickSaveStamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("dd.MM.yyyy - hh.mm.ss"));
}
