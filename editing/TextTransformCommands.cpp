/*
 * Ties the Edit menu's text rewrites, the display-mode reload and three caret jumps to command ids
 * in the registry. Each plain conversion is wrapped into the optional-returning form and handed to
 * SelectionOrWhole::rewrite together with the document and dialogs. UTF-8 decoding takes the same
 * path, but its refusal is reported to the user. The object is parented to the registry and works
 * through references to the document, document commands, log and dialogs.
 */
#include "editing/TextTransformCommands.h"

#include "base/CommandRegistry.h"
#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "documents/OperationLog.h"
#include "editing/SelectionOrWhole.h"
#include "editing/TextConversions.h"

#include <QTextCursor>
#include <QTextEdit>

namespace {

using Plain = QString (*)(QStringView);

} // namespace

TextTransformCommands::TextTransformCommands(CommandRegistry &registry, Document &document, DocumentCommands &commands,
                                             OperationLog &log, Dialogs &dialogs)
    : QObject(&registry), m_document(document), m_commands(commands), m_log(log), m_dialogs(dialogs)
{
    // Command ids paired with their conversion functions, used as they stand.
    const std::pair<const char *, Plain> rewrites[] = {
        {"N149", &TextConversions::toUpperCase},      {"N150", &TextConversions::toLowerCase},
        {"InvertCase", &TextConversions::invertCase}, {"ANSIOem1", &TextConversions::ansiToOem},
        {"OemANSI1", &TextConversions::oemToAnsi},    {"ANSIUTF81", &TextConversions::ansiToUtf8},
    };
    for (const auto &[id, convert] : rewrites) {
        // The function pointer is captured by value, so each binding keeps its own conversion
        // after the loop ends.
        registry.bind(id, this, [this, convert] {
            SelectionOrWhole::rewrite(m_document, m_dialogs,
                                      [convert](QStringView text) { return std::optional<QString>(convert(text)); });
        });
    }
    registry.bind("UTF8ANSI1", this, [this] { decodeUtf8(); });

    // The display mode itself follows the tick (also at start-up); only a
    // click reloads the file.
    for (const char *id : {"N159", "N160"})
        connect(registry.action(id), &QAction::triggered, this, &TextTransformCommands::reloadInDisplayMode);

    registry.bind("N240", this, [this] { moveCaret(0); });
    // The end of the text, with the document's closing mark left out.
    registry.bind("N238", this, [this] { moveCaret(textLength()); });
    // A caret some characters after the start lands as many before the end.
    registry.bind("N239", this,
                  [this] { moveCaret(textLength() - m_document.richEdit()->textCursor().selectionStart()); });
}

void TextTransformCommands::decodeUtf8()
{
    const auto outcome = SelectionOrWhole::rewrite(m_document, m_dialogs, &TextConversions::utf8ToAnsi);
    // Decoding such text would leave nothing of it.
    if (outcome == SelectionOrWhole::Outcome::Refused)
        m_dialogs.notify(MessageKind::Information,
                         QStringLiteral("Текст не является текстом в кодировке UTF-8!\r\rТекст оставлен без "
                                        "изменений."));
}

void TextTransformCommands::reloadInDisplayMode(bool checked)
{
    // An unticked action, or a document with no file behind it, leaves nothing to reload.
    if (!checked || m_document.isNew())
        return;
    // The reload replaces the editor's text: unsaved edits are saved first
    // when the user wants them.
    if (m_document.isModified() && m_commands.askSaveWithPath() == MessageAnswer::Cancel)
        return;
    const QString path = m_document.path();
    // The reload goes on only when showError returns true for the load's outcome.
    if (!m_commands.showError(m_document.loadDirect(path)))
        return;
    // The path, its origin and the loaded format are recorded again for the freshly loaded text.
    m_document.setFile(path, m_document.pathOrigin(), m_document.loadedFormat());
    m_document.setModified(false);
    m_commands.bumpCounter(Keys::Form::Open);
    m_log.appendOpenLine(path);
}

int TextTransformCommands::textLength() const
{
    // Without the end-of-document mark that the count includes.
    return m_document.richEdit()->document()->characterCount() - 1;
}

void TextTransformCommands::moveCaret(int position)
{
    QTextEdit *editor = m_document.richEdit();
    QTextCursor cursor = editor->textCursor();
    // Setting the position without KeepAnchor also drops any selection.
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
}
