/*
 * Catches key presses on one text edit before the editor sees them. For Up, Down, Page Up, Page
 * Down, Home and End in a long paragraph, or Up and Down from a neighbouring paragraph, it asks
 * the lazy layout for the caret's rectangle and hit-tests a point beside it to find the new
 * position. Any other key, any modifier but Shift, or a document without this layout falls through
 * to the editor.
 */
#include "documents/layout/LongParagraphKeys.h"

#include "documents/layout/LazyDocumentLayout.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

LongParagraphKeys::LongParagraphKeys(QTextEdit *edit) : QObject(edit), m_edit(edit)
{
    // The filter is the edit's child, so it is deleted with the edit.
    edit->installEventFilter(this);
}

bool LongParagraphKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The keypad flag is stripped so that arrow and page keys on the number pad count like the
    // others.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers & ~Qt::ShiftModifier)
        return false;
    QTextCursor cursor = m_edit->textCursor();
    auto *layout = qobject_cast<LazyDocumentLayout *>(m_edit->document()->documentLayout());
    if (!layout)
        return false;
    const bool vertical = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    const bool inLong = LazyDocumentLayout::isLongParagraph(cursor.block());
    // Up and Down also into a long paragraph from the one next to it.
    if (!inLong && !vertical)
        return false;
    // caretRect lays out the caret's line if needed, so the rectangle is real even in a piece not
    // yet laid out.
    const QRectF caret = layout->caretRect(cursor.position());
    const double page = m_edit->viewport()->height();
    QPointF target(caret.left(), caret.center().y());
    int scroll = 0;
    switch (key->key()) {
    case Qt::Key_Up:
        // One pixel above the caret's top lands in the line above; with FuzzyHit, a point outside
        // a line still snaps to the nearest position.
        target.ry() = caret.top() - 1;
        break;
    case Qt::Key_Down:
        target.ry() = caret.bottom() + 1;
        break;
    case Qt::Key_PageUp:
        target.ry() -= page;
        scroll = -int(page);
        break;
    case Qt::Key_PageDown:
        target.ry() += page;
        scroll = int(page);
        break;
    case Qt::Key_Home:
        // x = 0 snaps to the start of the caret's line, and the document's width in the End case
        // to its end.
        target.rx() = 0;
        break;
    case Qt::Key_End:
        target.rx() = layout->documentSize().width();
        break;
    default:
        return false;
    }
    const int position = layout->hitTest(target, Qt::FuzzyHit);
    // Coming from a short paragraph, the key is taken over only when the target lies in a long
    // paragraph; otherwise the editor's own move stays.
    if (!inLong && !LazyDocumentLayout::isLongParagraph(m_edit->document()->findBlock(position)))
        return false;
    // The key is consumed even when nothing was hit, so the editor does not jump out of the long
    // paragraph.
    if (position < 0)
        return true;
    cursor.setPosition(position, modifiers & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    // Page keys scroll the view by one viewport height as well as moving the caret.
    if (scroll)
        m_edit->verticalScrollBar()->setValue(m_edit->verticalScrollBar()->value() + scroll);
    m_edit->setTextCursor(cursor);
    return true;
}
