#pragma once

#include <QObject>

class CommandRegistry;
class Dialogs;
class Document;
class DocumentCommands;
class OperationLog;

// The Edit menu's rewrites of the text (case, code pages, UTF-8), the plain
// and formatted display with the reload of the document's file, and the
// three caret jumps.
class TextTransformCommands : public QObject
{
    Q_OBJECT
public:
    TextTransformCommands(CommandRegistry &registry, Document &document, DocumentCommands &commands, OperationLog &log,
                          Dialogs &dialogs);

private:
    void decodeUtf8();
    void reloadInDisplayMode(bool checked);
    // The caret (with no selection) at `position`, scrolled into view.
    void moveCaret(int position);
    int textLength() const;

    Document &m_document;
    DocumentCommands &m_commands;
    OperationLog &m_log;
    Dialogs &m_dialogs;
};
