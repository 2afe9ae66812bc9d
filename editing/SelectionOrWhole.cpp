#include "editing/SelectionOrWhole.h"

#include "documents/Document.h"
#include "documents/FileText.h"
#include "ui/Dialogs.h"

#include <QTextCursor>
#include <QTextEdit>

namespace SelectionOrWhole {

bool askForWholeText(Dialogs &dialogs)
{
    return dialogs.message(MessageKind::Warning,
                           QStringLiteral("Не выделен текст для выполнения операции!\r\rВыполнить операцию для "
                                          "всего текста?"),
                           MessageButtons::YesNo) == MessageAnswer::Yes;
}

QString selectedText(const Document &document)
{
    return linesFromRawText(document.richEdit()->textCursor().selectedText());
}

Outcome rewrite(Document &document, Dialogs &dialogs, const Conversion &convert)
{
    QTextEdit *editor = document.richEdit();
    // A cursor edits past the read-only flag; the commands must not.
    if (editor->isReadOnly())
        return Outcome::Declined;
    QTextCursor cursor = editor->textCursor();
    if (cursor.hasSelection()) {
        const std::optional<QString> converted = convert(selectedText(document));
        if (!converted)
            return Outcome::Refused;
        cursor.insertText(*converted);
        editor->setTextCursor(cursor);
        return Outcome::Rewritten;
    }
    if (!askForWholeText(dialogs))
        return Outcome::Declined;
    const std::optional<QString> converted = convert(document.plainText());
    if (!converted)
        return Outcome::Refused;
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setCharFormat(QTextCharFormat());
    cursor.insertText(*converted);
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
    return Outcome::Rewritten;
}

} // namespace SelectionOrWhole
