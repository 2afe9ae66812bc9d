#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class Dialogs;
class Document;

// Commands meant for the selection work on the whole text when nothing is
// selected, once the user agrees.
namespace SelectionOrWhole {

// "Не выделен текст для выполнения операции!..." (warning, Yes and No):
// true on Yes.
bool askForWholeText(Dialogs &dialogs);

// The selected text with "\n" between lines, no-break spaces kept.
QString selectedText(const Document &document);

enum class Outcome {
    Rewritten,
    Declined, // No to the question, or a read-only document
    Refused,  // the conversion gave nothing: the text stays as it was
};
using Conversion = std::function<std::optional<QString>(QStringView)>;

// The selection replaced by its conversion, or after the question the whole
// text by the conversion of the whole text, without its formatting. Either
// is one undo step and marks the document modified.
Outcome rewrite(Document &document, Dialogs &dialogs, const Conversion &convert);

} // namespace SelectionOrWhole
