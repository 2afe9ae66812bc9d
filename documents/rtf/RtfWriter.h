#pragma once

#include "config/AtomicFile.h"

#include <QByteArray>
#include <QStringView>

#include <functional>
#include <memory>

class QFont;
class QTextCursor;
class QTextDocument;

// The document as a Windows rich-edit control writes it: \ansicpg1251, a font
// table with charsets, a colour table, \pn bullets, characters of
// Windows-1251 as \'hh and anything else as \uN. Every paragraph, the last
// included, ends with \par.
QByteArray writeRtf(const QTextDocument &doc);

// Exactly what writeRtf gives for a new text document of default font `font`
// after a plain text was inserted into it, without building the document.
// The text comes piece by piece from `nextPiece` (false when there is no
// more; a piece never ends between the halves of a surrogate pair) and the
// RTF goes to `put` in pieces of about `pieceSize` bytes, so that neither is
// ever held whole. It stops when `put` fails.
void writePlainTextRtf(const std::function<bool(QString &)> &nextPiece, const QFont &font, const ByteSink &put,
                       qsizetype pieceSize = 1 << 20);

// The cursor's selection alone, for the clipboard. A selection that ends with
// a paragraph break keeps it: readRtf of the result inserts the break again.
QByteArray writeRtfSelection(const QTextCursor &cursor);

// writeRtf in steps of paragraphs, for a caller that lets the window's event
// loop run between them. The document must not change until the end.
class RtfStepWriter
{
public:
    explicit RtfStepWriter(const QTextDocument &doc);
    ~RtfStepWriter();

    // Up to `count` more paragraphs; true once every paragraph is written.
    bool writeBlocks(int count);
    // Once writeBlocks returned true: the file's header, with the rest in
    // `body` (joining a large file's two parts is left to the caller, who
    // may do it on another thread).
    QByteArray finishInParts(QByteArray &body);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
