#include "editing/LineEdits.h"

#include <QTextCursor>
#include <QTextDocument>

namespace LineEdits {

std::optional<QTextCharFormat> onlyCharFormat(const QTextDocument &document)
{
    std::optional<QTextCharFormat> only;
    for (const QTextFormat &format : document.allFormats()) {
        if (!format.isCharFormat())
            continue;
        if (only)
            return std::nullopt;
        only = format.toCharFormat();
    }
    return only;
}

bool isBlockSeparator(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

void rewriteLine(QTextCursor &cursor, int start, int length, const QString &text, const QTextCharFormat &format)
{
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    // Given rather than looked up at the caret: the lookup walks the
    // document once more for every line.
    cursor.insertText(text, format);
}

} // namespace LineEdits
