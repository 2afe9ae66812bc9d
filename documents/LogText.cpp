#include "documents/LogText.h"

#include "config/TextCodec.h"
#include "documents/PlainText.h"

namespace LogText {

QString fromFile(QByteArrayView bytes)
{
    return normaliseLineEnds(TextCodec::fromCp1251(bytes));
}

QByteArray toFile(const QString &areaText)
{
    // Line ends are the same bytes in Windows-1251, so they are set after the
    // conversion, in one pass (a replace() per line end takes seconds on a
    // large log).
    const QByteArray text = TextCodec::toCp1251(areaText);
    QByteArray bytes;
    bytes.reserve(text.size() + text.count('\n') + 2);
    const char *data = text.constData();
    const qsizetype size = text.size();
    qsizetype lineStart = 0;
    for (qsizetype k = 0; k < size; ++k) {
        const char c = data[k];
        if (c != '\r' && c != '\n')
            continue;
        bytes.append(data + lineStart, k - lineStart);
        bytes += "\r\n";
        if (c == '\r' && k + 1 < size && data[k + 1] == '\n')
            ++k;
        lineStart = k + 1;
    }
    bytes.append(data + lineStart, size - lineStart);
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += "\r\n";
    return bytes;
}

int lineCount(const QString &areaText)
{
    const QString text = normaliseLineEnds(areaText);
    const qsizetype breaks = text.count(QLatin1Char('\n'));
    return int(breaks + (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) ? 1 : 0));
}

} // namespace LogText
