#pragma once

#include <QStringView>
#include <QTextCharFormat>

#include <optional>

class QTextCursor;
class QTextDocument;

// Edits of a large document line by line. Each edit of a text document
// walks its trees, so the lines are read from one copy of the document's
// characters (whose indexes are its positions) and each changed line is
// written anew in one edit: hundreds of thousands of lines stay within a
// second, where replacing the whole text or each piece of a line would not.
namespace LineEdits {

// The one character format of the whole document, when it has only one:
// then no line holds runs of different formats.
std::optional<QTextCharFormat> onlyCharFormat(const QTextDocument &document);

// Whether `c` ends a block in the document's raw text.
bool isBlockSeparator(QChar c);

// The line `[start, start + length)` replaced by `text` in `format`.
void rewriteLine(QTextCursor &cursor, int start, int length, const QString &text, const QTextCharFormat &format);

} // namespace LineEdits
