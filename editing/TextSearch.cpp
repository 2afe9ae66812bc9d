/*
 * Searches and replaces text one block, or line, at a time, with the same whole-word and case
 * rules everywhere. find starts at the block holding `from` and walks down or up, asking nextIn or
 * previousIn for a match in each line and returning a cursor that selects it. isOccurrence tests
 * an existing selection by those same rules. replaceAll reads the document's raw text once, cuts
 * it at block separators, collects each line's matches before editing, and keeps in `shift` how
 * far the edits so far moved later positions.
 */
#include "editing/TextSearch.h"

#include "editing/LineEdits.h"

#include <QTextBlock>
#include <QTextDocument>

#include <optional>
#include <vector>

namespace TextSearch {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool boundedAsWord(QStringView line, qsizetype at, qsizetype length)
{
    // Example: "cat" at 2 in "a cat_" has a space before it but "_" after it, so it is not
    // bounded; a match at the line's very start or end needs no neighbour on that side.
    return (at == 0 || !isWordCharacter(line.at(at - 1))) &&
           (at + length >= line.size() || !isWordCharacter(line.at(at + length)));
}

Qt::CaseSensitivity caseOf(const FindOptions &options)
{
    return options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// The first match in `line` starting at or after `from`, or -1.
qsizetype nextIn(QStringView line, const FindOptions &options, qsizetype from)
{
    const qsizetype length = options.text.size();
    // After a match that fails the word test, the search goes on one position later, so a bounded
    // match that overlaps the rejected one is still found.
    for (qsizetype at = line.indexOf(options.text, from, caseOf(options)); at >= 0;
         at = line.indexOf(options.text, at + 1, caseOf(options))) {
        if (!options.wholeWord || boundedAsWord(line, at, length))
            return at;
    }
    return -1;
}

// The last match in `line` ending at or before `end`, or -1.
qsizetype previousIn(QStringView line, const FindOptions &options, qsizetype end)
{
    const qsizetype length = options.text.size();
    // The last start that keeps the match ending at or before `end`: with end 10 and a text of 3,
    // matches may start at 7 or earlier.
    qsizetype from = end - length;
    // There is no room for the text before `end`.
    if (from < 0)
        return -1;
    for (qsizetype at = line.lastIndexOf(options.text, from, caseOf(options)); at >= 0;
         at = at > 0 ? line.lastIndexOf(options.text, at - 1, caseOf(options)) : -1) {
        if (!options.wholeWord || boundedAsWord(line, at, length))
            return at;
    }
    return -1;
}

// The format of a line's text when the whole line has one.
std::optional<QTextCharFormat> lineFormat(const QTextBlock &block)
{
    QTextBlock::iterator it = block.begin();
    // An empty line has no fragments, so the block's own character format stands for it.
    if (it.atEnd())
        return block.charFormat();
    const QTextCharFormat format = it.fragment().charFormat();
    // A second fragment means the line mixes formats, and no single format can be given.
    if (!(++it).atEnd())
        return std::nullopt;
    return format;
}

QTextCursor selected(QTextDocument *document, int start, int length)
{
    QTextCursor cursor(document);
    cursor.setPosition(start);
    // The anchor stays at the start and the position goes to the end, so the selection reads
    // forward.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

QTextCursor find(QTextDocument *document, const FindOptions &options, int from)
{
    if (options.text.isEmpty())
        return {};
    const int length = int(options.text.size());
    QTextBlock block = document->findBlock(from);
    if (!block.isValid())
        block = options.down ? QTextBlock() : document->lastBlock();
    if (options.down) {
        for (; block.isValid(); block = block.next()) {
            // Only the first line is clipped by `from`; every later block starts after `from`, so
            // the difference is negative and the search starts at 0.
            const qsizetype start = qMax(0, from - block.position());
            const qsizetype at = nextIn(block.text(), options, start);
            if (at >= 0)
                return selected(document, block.position() + int(at), length);
        }
    } else {
        for (; block.isValid(); block = block.previous()) {
            const QString line = block.text();
            // For the first line `from` cuts off the text after it; for earlier lines the
            // difference is larger than the line, so the whole line counts.
            const qsizetype end = qMin<qsizetype>(line.size(), from - block.position());
            const qsizetype at = previousIn(line, options, end);
            if (at >= 0)
                return selected(document, block.position() + int(at), length);
        }
    }
    return {};
}

bool isOccurrence(const QTextCursor &selection, const FindOptions &options)
{
    if (!selection.hasSelection() || options.text.isEmpty())
        return false;
    const QTextBlock block = selection.document()->findBlock(selection.selectionStart());
    const QString line = block.text();
    // The selection's start is taken as an offset within its own line.
    const qsizetype at = selection.selectionStart() - block.position();
    const qsizetype length = selection.selectionEnd() - selection.selectionStart();
    // A selection running past the line's end crosses a line break, which find never selects.
    if (length != options.text.size() || at + length > line.size())
        return false;
    return QStringView(line).mid(at, length).compare(options.text, caseOf(options)) == 0 &&
           (!options.wholeWord || boundedAsWord(line, at, length));
}

int replaceAll(QTextDocument *document, const FindOptions &options)
{
    if (options.text.isEmpty())
        return 0;
    const qsizetype length = options.text.size();
    // The raw text is read once and never updated; each line's offsets are positions in the
    // document as it was before any edit.
    const QString raw = document->toRawText();
    const std::optional<QTextCharFormat> documentFormat = LineEdits::onlyCharFormat(*document);
    int count = 0;
    int shift = 0; // how far the edits so far moved what follows
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    std::vector<qsizetype> matches;
    // The `<=` lets a final line still be looked at, even when it is empty, and `start = end + 1`
    // steps over the separator.
    for (qsizetype start = 0; start <= raw.size();) {
        qsizetype end = start;
        while (end < raw.size() && !LineEdits::isBlockSeparator(raw.at(end)))
            ++end;
        const QStringView line = QStringView(raw).sliced(start, end - start);
        // Adding `shift` maps the untouched offset onto the document as edited so far: replacing
        // "ab" with "xyz" twice on the first line gives shift 2, so a second line at raw 10 is now
        // at 12.
        const int lineStart = int(start) + shift;
        start = end + 1;
        matches.clear();
        // The next search resumes after the whole match, so matches never overlap: "aa" in "aaa"
        // is found once.
        for (qsizetype at = nextIn(line, options, 0); at >= 0; at = nextIn(line, options, at + length))
            matches.push_back(at);
        if (matches.empty())
            continue;
        count += int(matches.size());
        // `shift` can grow before this line is edited because lineStart has already been worked
        // out from the old value.
        shift += int((options.replacement.size() - length) * qsizetype(matches.size()));
        // The block is found at the shifted position because the document has already been edited
        // above it.
        const std::optional<QTextCharFormat> format =
            documentFormat ? documentFormat : lineFormat(document->findBlock(lineStart));
        if (format) {
            // Half the document's work of replacing each occurrence on its
            // own, and nothing to lose.
            QString changed = line.toString();
            // Replacing from the last match back keeps the earlier offsets in `changed` valid when
            // the replacement has a different length.
            for (auto it = matches.rbegin(); it != matches.rend(); ++it)
                changed.replace(*it, length, options.replacement);
            LineEdits::rewriteLine(cursor, lineStart, int(line.size()), changed, *format);
            continue;
        }
        // From the line's end back, so the earlier positions stay valid.
        for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
            cursor.setPosition(lineStart + int(*it));
            cursor.setPosition(lineStart + int(*it + length), QTextCursor::KeepAnchor);
            cursor.insertText(options.replacement);
        }
    }
    cursor.endEditBlock();
    return count;
}

} // namespace TextSearch
