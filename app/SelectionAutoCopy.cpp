#include "app/SelectionAutoCopy.h"

#include "ui/Clipboard.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

SelectionAutoCopy::SelectionAutoCopy(QTextEdit *editor, Clipboard &clipboard)
    : QObject(editor), m_editor(editor), m_clipboard(clipboard)
{
    // The selected text is read again only after the selection or the text changed.
    connect(editor, &QTextEdit::selectionChanged, this, [this] { m_selectionChanged = true; });
    // The editor's own signal: it follows the editor to a newly loaded document.
    connect(editor, &QTextEdit::textChanged, this, [this] { m_selectionChanged = true; });
}

void SelectionAutoCopy::tick()
{
    const QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        return;
    if (m_selectionChanged) {
        m_selectionChanged = false;
        m_selection = cursor.selection().toPlainText();
    }
    if (m_clipboard.text() != m_selection)
        m_clipboard.setText(m_selection);
}
