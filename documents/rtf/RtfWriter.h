#pragma once

#include <QByteArray>

class QTextCursor;
class QTextDocument;

// The document as a Windows rich-edit control writes it: \ansicpg1251, a font
// table with charsets, a colour table, \pn bullets, characters of
// Windows-1251 as \'hh and anything else as \uN. Every paragraph, the last
// included, ends with \par.
QByteArray writeRtf(const QTextDocument &doc);

// The cursor's selection alone, for the clipboard. A selection that ends with
// a paragraph break keeps it: readRtf of the result inserts the break again.
QByteArray writeRtfSelection(const QTextCursor &cursor);
