#pragma once

#include "documents/rtf/RtfPieces.h"

#include <QHash>
#include <QPointer>
#include <QTextCursor>
#include <QTextFormat>

#include <vector>

class QTextList;

// Puts what the RTF parser read into a document at a cursor, as one undo step
// from construction to destruction. Into an empty document the stream is
// loaded; elsewhere it is pasted, and the rest of the paragraph it lands in
// keeps its own format.
class RtfDocumentBuilder
{
public:
    explicit RtfDocumentBuilder(QTextCursor &cursor);
    ~RtfDocumentBuilder();
    RtfDocumentBuilder(const RtfDocumentBuilder &) = delete;
    RtfDocumentBuilder &operator=(const RtfDocumentBuilder &) = delete;

    void add(const RtfBatch &batch);

private:
    void insertText(const RtfBatch &batch, const RtfPiece &piece);
    void openBlock(const RtfPiece &piece);
    void applyParagraph(const RtfPiece &piece);
    void end(const RtfPiece &piece);
    QTextBlockFormat blockFormat(const RtfParagraphFormat &paragraph, bool createList);
    const QTextBlockFormat &plainBlockFormat(const RtfParagraphFormat &paragraph);

    QTextCursor &m_cursor;
    bool m_loading = false;
    QTextBlockFormat m_targetBlockFormat;
    QTextCharFormat m_targetCharFormat;
    std::vector<QTextCharFormat> m_charFormats; // by style number
    QHash<qint64, QPointer<QTextList>> m_lists;
    // The last paragraph format made: most paragraphs share their neighbour's.
    RtfParagraphFormat m_lastParagraph;
    QTextBlockFormat m_lastBlockFormat;
    bool m_lastValid = false;
    // The format the current paragraph was inserted with, once there is one.
    QTextBlockFormat m_openedWith;
    bool m_openedWithKnown = false;
};
