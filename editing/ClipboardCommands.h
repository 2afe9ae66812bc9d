#pragma once

#include <QObject>

class CommandRegistry;
class Dialogs;
class Document;

// "Другие действия" of the Edit menu: cut or copy the whole text, empty the
// document after a question, and move the selection (or the whole text)
// into a new document.
class ClipboardCommands : public QObject
{
    Q_OBJECT
public:
    ClipboardCommands(CommandRegistry &registry, Document &document, Dialogs &dialogs);

private:
    void clearDocument();
    void pasteIntoNewFile();

    CommandRegistry &m_registry;
    Document &m_document;
    Dialogs &m_dialogs;
};
