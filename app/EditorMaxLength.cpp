#include "app/EditorMaxLength.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

EditorMaxLength::EditorMaxLength(QTextEdit *editor) : QObject(editor), m_editor(editor)
{
    editor->installEventFilter(this);
    follow();
    connect(editor, &QTextEdit::textChanged, this, &EditorMaxLength::follow);
}

void EditorMaxLength::follow()
{
    QTextDocument *doc = m_editor->document();
    if (doc == m_document)
        return;
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = doc;
    connect(doc, &QTextDocument::contentsChange, this, &EditorMaxLength::contentsChange);
}

void EditorMaxLength::setLimitText(const QString &text)
{
    if (text == m_limitText)
        return;
    m_limitText = text;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    m_limit = ok && value > 0 ? value : 0;
}

int EditorMaxLength::length() const
{
    return m_editor->document()->characterCount() - 1;
}

bool EditorMaxLength::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_limit <= 0 || m_editor->isReadOnly())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const QString text = key->text();
    const bool typing = enter || (!text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\t')));
    if (!typing || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QTextCursor cursor = m_editor->textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    const int added = enter ? 1 : int(text.size());
    const int now = length();
    // Refused as the editor refuses it: the text does not change at all.
    return now - selected + added > qMax(m_limit, now) && added > selected;
}

void EditorMaxLength::contentsChange(int position, int removed, int added)
{
    QTextDocument *doc = m_editor->document();
    // Loads run with undo switched off; an undo or redo brings back a text
    // that was there before and must not be cut again (nor could the undo
    // ever get past it).
    if (m_limit <= 0 || m_trimming || added <= removed || !doc->isUndoRedoEnabled() || doc->availableRedoSteps() > 0)
        return;
    const int now = length();
    const int before = now - added + removed;
    const int excess = now - qMax(m_limit, before);
    if (excess <= 0)
        return;
    // The end of what was just inserted goes; the counts may include the
    // document's closing paragraph mark, which is not text.
    const int end = qMin(position + added, now);
    const int start = qMax(position, end - excess);
    if (start >= end)
        return;
    m_trimming = true;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    m_trimming = false;
}
