#pragma once

#include <QString>

class QTextEdit;

// The text replaces the editor's selection (or goes in at the caret) as one
// undo step, and the caret ends after it. A read-only editor is left alone:
// a cursor would edit past the flag, a command must not.
void insertAtCaret(QTextEdit &editor, const QString &text);
