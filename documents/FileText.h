#pragma once

#include "documents/FileIo.h"

#include <QString>

// QTextDocument's raw text with "\n" between lines; unlike its plain-text
// export it keeps no-break spaces.
QString linesFromRawText(QString text);

// The text a file gives when it is loaded, without touching the document:
// the visible text of an RTF file when `allowRtf`, else its lines as they
// stand in the file (an RTF file then gives its source).
FileResult readFileText(const QString &path, bool allowRtf, QString &text);

// Texts made of whole lines, each ending in "\n", as the commands that join
// a file's text to the document's combine them. An empty text has no line.
namespace CombinedText {

// The file's lines, `emptyLines` empty lines, then the document's lines.
QString fileBefore(const QString &document, const QString &file, int emptyLines);
// The document's lines, `emptyLines` empty lines, then the file's lines.
QString fileAfter(const QString &document, const QString &file, int emptyLines);

} // namespace CombinedText
