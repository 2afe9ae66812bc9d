/*
 * Binds the search commands to one dialog, whose buttons all come back through handle(). The last
 * options are remembered so that "Найти далее..." can repeat them without the dialog. Each search
 * starts at the editor's selection and moves the selection to the match.
 */
#include "editing/SearchCommands.h"

#include "base/CommandRegistry.h"
#include "editing/TextSearch.h"

#include <QTextEdit>

SearchCommands::SearchCommands(CommandRegistry &registry, QTextEdit &editor, Dialogs &dialogs)
    : QObject(&registry), m_editor(editor), m_dialogs(dialogs)
{
    registry.bind("N61", this, [this] { showDialog(false, false); });
    registry.bind("N60", this, [this] { showDialog(false, true); });
    registry.bind("N63", this, [this] { showDialog(true, false); });
    // With no earlier search text this opens the plain find dialog. Otherwise it repeats the last
    // options, still under the start flag that the last dialog set.
    registry.bind("N62", this, [this] {
        if (m_last.text.isEmpty())
            showDialog(false, false);
        else
            findNext(m_last);
    });
}

void SearchCommands::showDialog(bool replace, bool fromStart)
{
    m_fromStart = fromStart;
    m_dialogs.showFind(replace, m_last,
                       [this](FindAction action, const FindOptions &options) { handle(action, options); });
}

void SearchCommands::handle(FindAction action, const FindOptions &options)
{
    switch (action) {
    case FindAction::FindNext:
        findNext(options);
        break;
    case FindAction::Replace:
        replace(options);
        break;
    case FindAction::ReplaceAll:
        replaceAll(options);
        break;
    }
}

void SearchCommands::findNext(const FindOptions &options)
{
    m_last = options;
    const QTextCursor selection = m_editor.textCursor();
    FindOptions search = options;
    // A downward search starts after the selection and an upward one before it, so a match that is
    // already selected is not found again.
    int from = options.down ? selection.selectionEnd() : selection.selectionStart();
    if (m_fromStart) {
        from = 0;
        // Only the copy is forced downward; m_last keeps the direction the user chose.
        search.down = true;
    }
    const QTextCursor found = TextSearch::find(m_editor.document(), search, from);
    if (found.isNull()) {
        notFound(options.text);
        return;
    }
    m_editor.setTextCursor(found);
}

void SearchCommands::replace(const FindOptions &options)
{
    m_last = options;
    QTextCursor selection = m_editor.textCursor();
    // Only a selection that is itself a match is replaced. The search then goes past the
    // replacement and selects the next match.
    if (!m_editor.isReadOnly() && TextSearch::isOccurrence(selection, options)) {
        selection.insertText(options.replacement);
        m_editor.setTextCursor(selection);
    }
    findNext(options);
}

void SearchCommands::replaceAll(const FindOptions &options)
{
    m_last = options;
    // A read-only editor ignores the request without any message.
    if (m_editor.isReadOnly())
        return;
    if (TextSearch::replaceAll(m_editor.document(), options) == 0)
        notFound(options.text);
}

void SearchCommands::notFound(const QString &text)
{
    m_dialogs.notify(MessageKind::Information, QStringLiteral("Text not found: \"%1\"").arg(text));
}
