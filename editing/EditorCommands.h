#pragma once

class CommandRegistry;
class QTextEdit;

// The Edit menu's and the context menu's commands that the editor does by
// itself (undo, cut, copy, paste, delete, select all), and the context menu
// `PopupMenu1` over the editor. The clipboard commands take over from here.
namespace EditorCommands {

void bind(CommandRegistry &registry, QTextEdit &editor);

} // namespace EditorCommands
