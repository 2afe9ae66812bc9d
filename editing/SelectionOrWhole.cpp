#include "editing/SelectionOrWhole.h"

#include "documents/Document.h"
#include "documents/FileText.h"
#include "editing/LineEdits.h"
#include "ui/Dialogs.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace SelectionOrWhole {

namespace {

// Whether the document holds only plain lines in the formats that replacing
// the whole text leaves: then writing each changed line anew gives the same
// document, much sooner. `raw` is the document's raw text.
bool holdsPlainLines(const QTextDocument &document, QStringView raw)
{
    const std::optional<QTextCharFormat> charFormat = LineEdits::onlyCharFormat(document);
    if (!charFormat || *charFormat != QTextCharFormat())
        return false;
    const QList<QTextFormat> formats = document.allFormats();
    if (!std::all_of(formats.begin(), formats.end(),
                     [](const QTextFormat &format) { return !format.isBlockFormat() || format == QTextBlockFormat(); }))
        return false;
    // Soft line breaks, pictures and tables read otherwise in the plain text.
    for (const QChar c :
         {QChar(QChar::LineSeparator), QChar(QChar::ObjectReplacementCharacter), QChar(0xfdd0), QChar(0xfdd1)}) {
        if (raw.contains(c))
            return false;
    }
    return true;
}

// Whether a conversion left every line end where it was.
bool keepsLines(QStringView before, QStringView after)
{
    if (before.size() != after.size())
        return false;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if ((before[i] == QLatin1Char('\n')) != (after[i] == QLatin1Char('\n')))
            return false;
    }
    return true;
}

// Each line that the conversion changed written anew; `text` is the plain
// text, whose indexes are the document's positions. Whether any was.
bool rewriteChangedLines(QTextCursor &cursor, QStringView text, QStringView converted)
{
    bool changed = false;
    cursor.beginEditBlock();
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QStringView line = converted.sliced(start, end - start);
        if (line != text.sliced(start, end - start)) {
            LineEdits::rewriteLine(cursor, int(start), int(line.size()), line.toString(), QTextCharFormat());
            changed = true;
        }
        start = end + 1;
    }
    cursor.movePosition(QTextCursor::End);
    cursor.endEditBlock();
    return changed;
}

} // namespace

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
    const QString raw = editor->document()->toRawText();
    const QString text = linesFromRawText(raw);
    const std::optional<QString> converted = convert(text);
    if (!converted)
        return Outcome::Refused;
    if (holdsPlainLines(*editor->document(), raw) && keepsLines(text, *converted)) {
        // Replacing the whole text marks the document modified even when
        // the conversion changed nothing; so does this.
        if (!rewriteChangedLines(cursor, text, *converted))
            document.setModified(true);
        editor->setTextCursor(cursor);
        return Outcome::Rewritten;
    }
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
