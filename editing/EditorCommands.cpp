/*
 * Binds the editor's own editing operations to their Edit menu and context menu command ids, and
 * pops the registry's context menu up over the editor on a right click.
 */
#include "editing/EditorCommands.h"

#include "base/CommandLayout.h"
#include "base/CommandRegistry.h"

#include <QMenu>
#include <QTextEdit>

#include <utility>

namespace EditorCommands {

void bind(CommandRegistry &registry, QTextEdit &editor)
{
    QTextEdit *edit = &editor;
    // Each command twice: its Edit menu item and its context menu item.
    const std::pair<const char *, void (QTextEdit::*)()> editorOps[] = {
        {"N23", &QTextEdit::undo},      {"N36", &QTextEdit::undo},  {"N25", &QTextEdit::cut},
        {"N38", &QTextEdit::cut},       {"N26", &QTextEdit::copy},  {"N39", &QTextEdit::copy},
        {"N27", &QTextEdit::paste},     {"N40", &QTextEdit::paste}, {"N30", &QTextEdit::selectAll},
        {"N43", &QTextEdit::selectAll},
    };
    // Each id is bound straight to the member of this editor, so the command acts on the editor's
    // current selection.
    for (const auto &[id, op] : editorOps)
        registry.bind(id, edit, op);
    for (const char *id : {"N28", "N41"})
        registry.bind(id, edit, [edit] {
            // A cursor edits past the read-only flag; the command must not.
            if (!edit->isReadOnly())
                edit->textCursor().removeSelectedText();
        });

    QMenu *context = registry.menu(QLatin1String(CommandLayout::ContextMenu));
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives a position in viewport coordinates, so it is mapped from the viewport. The
    // menu is the receiver, so the connection ends with it.
    QObject::connect(edit, &QWidget::customContextMenuRequested, context,
                     [context, edit](const QPoint &pos) { context->popup(edit->viewport()->mapToGlobal(pos)); });
}

} // namespace EditorCommands
