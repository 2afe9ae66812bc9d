#include "documents/FileText.h"

#include "documents/PlainText.h"
#include "documents/rtf/RtfReader.h"

#include <QTextCursor>
#include <QTextDocument>

QString linesFromRawText(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

FileResult readFileText(const QString &path, bool allowRtf, QString &text)
{
    QByteArray bytes;
    FileResult result = readWholeFile(path, bytes);
    if (!result.ok)
        return result;
    if (allowRtf && isRtf(bytes)) {
        QTextDocument scratch;
        QTextCursor cursor(&scratch);
        if (readRtf(bytes, cursor)) {
            text = linesFromRawText(scratch.toRawText());
            return result;
        }
    }
    text = decodePlainText(bytes).text;
    return result;
}

namespace CombinedText {

namespace {

// A last line without its line end gets one, so that what follows starts a
// line of its own; a text that already ends a line gets no empty line.
QString asLines(const QString &text)
{
    if (text.isEmpty() || text.endsWith(QLatin1Char('\n')))
        return text;
    return text + QLatin1Char('\n');
}

QString joined(const QString &first, const QString &second, int emptyLines)
{
    return asLines(first) + QString(qMax(0, emptyLines), QLatin1Char('\n')) + asLines(second);
}

} // namespace

QString fileBefore(const QString &document, const QString &file, int emptyLines)
{
    return joined(file, document, emptyLines);
}

QString fileAfter(const QString &document, const QString &file, int emptyLines)
{
    return joined(document, file, emptyLines);
}

} // namespace CombinedText
