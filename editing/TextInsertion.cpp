/*
 * Inserts through a copy of the editor's cursor, then sets it back so the caret moves too.
 */
#include "editing/TextInsertion.h"

#include <QTextCursor>
#include <QTextEdit>

void insertAtCaret(QTextEdit &editor, const QString &text)
{
    if (editor.isReadOnly())
        return;
    QTextCursor cursor = editor.textCursor();
    cursor.insertText(text);
    editor.setTextCursor(cursor);
}
