/*
 * Binds four Edit menu commands to the document's editor: select-all-and-cut, select-all-and-copy,
 * clearing after a warning, and moving text into a new document. The object is a child of the
 * registry, so its bindings live as long as the registry does.
 */
#include "editing/ClipboardCommands.h"

#include "base/CommandRegistry.h"
#include "documents/Document.h"
#include "editing/SelectionOrWhole.h"
#include "ui/Dialogs.h"

#include <QTextCursor>
#include <QTextEdit>

ClipboardCommands::ClipboardCommands(CommandRegistry &registry, Document &document, Dialogs &dialogs)
    : QObject(&registry), m_registry(registry), m_document(document), m_dialogs(dialogs)
{
    // The editor pointer is captured once, so N44 and N45 act on the editor the document has now.
    QTextEdit *editor = document.richEdit();
    registry.bind("N44", this, [editor] {
        editor->selectAll();
        editor->cut();
    });
    // The whole text stays selected.
    registry.bind("N45", this, [editor] {
        editor->selectAll();
        editor->copy();
    });
    registry.bind("N46", this, [this] { clearDocument(); });
    registry.bind("N164", this, [this] { pasteIntoNewFile(); });
}

void ClipboardCommands::clearDocument()
{
    // The question comes before the read-only check, so a read-only document is asked about and
    // then left unchanged.
    if (m_dialogs.message(MessageKind::Warning, QStringLiteral("Вы точно хотите очистить текущий документ?"),
                          MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    QTextEdit *editor = m_document.richEdit();
    if (editor->isReadOnly())
        return;
    // One step the user can undo.
    QTextCursor cursor = editor->textCursor();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    editor->setTextCursor(cursor);
}

void ClipboardCommands::pasteIntoNewFile()
{
    QString text;
    if (m_document.richEdit()->textCursor().hasSelection())
        text = SelectionOrWhole::selectedText(m_document);
    else if (SelectionOrWhole::askForWholeText(m_dialogs))
        text = m_document.plainText();
    else
        return;
    // The text is taken before N6 runs, because the new file replaces what the editor holds.
    m_registry.action("N6")->trigger();
    // The user kept the old document ("Отмена" to saving it): it stays as it is.
    if (!m_document.plainText().isEmpty())
        return;
    m_document.replaceWithPlainText(text);
}
