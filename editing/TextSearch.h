#pragma once

#include "ui/Dialogs.h"

#include <QTextCursor>

class QTextDocument;

// Finding and replacing text in a document, line by line: the searched text
// never spans a line break. Whole words are bounded by anything but a letter,
// a digit or "_".
namespace TextSearch {

// The first occurrence at or after `from` (down), or the last one ending at
// or before `from` (up), selected; a null cursor when there is none.
QTextCursor find(QTextDocument *document, const FindOptions &options, int from);
// Whether the cursor's selection is exactly one occurrence.
bool isOccurrence(const QTextCursor &selection, const FindOptions &options);
// Every occurrence replaced, as one undo step; how many there were. The
// replacement may contain the searched text: it is never searched again.
int replaceAll(QTextDocument *document, const FindOptions &options);

} // namespace TextSearch
