#include "editing/TextSearch.h"

#include <QTextBlock>
#include <QTextDocument>

#include <vector>

namespace TextSearch {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool boundedAsWord(const QString &line, qsizetype at, qsizetype length)
{
    return (at == 0 || !isWordCharacter(line.at(at - 1))) &&
           (at + length >= line.size() || !isWordCharacter(line.at(at + length)));
}

Qt::CaseSensitivity caseOf(const FindOptions &options)
{
    return options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// The first match in `line` starting at or after `from`, or -1.
qsizetype nextIn(const QString &line, const FindOptions &options, qsizetype from)
{
    const qsizetype length = options.text.size();
    for (qsizetype at = line.indexOf(options.text, from, caseOf(options)); at >= 0;
         at = line.indexOf(options.text, at + 1, caseOf(options))) {
        if (!options.wholeWord || boundedAsWord(line, at, length))
            return at;
    }
    return -1;
}

// The last match in `line` ending at or before `end`, or -1.
qsizetype previousIn(const QString &line, const FindOptions &options, qsizetype end)
{
    const qsizetype length = options.text.size();
    qsizetype from = end - length;
    if (from < 0)
        return -1;
    for (qsizetype at = line.lastIndexOf(options.text, from, caseOf(options)); at >= 0;
         at = at > 0 ? line.lastIndexOf(options.text, at - 1, caseOf(options)) : -1) {
        if (!options.wholeWord || boundedAsWord(line, at, length))
            return at;
    }
    return -1;
}

// The whole line is one run of one character format.
bool hasOneFormat(const QTextBlock &block)
{
    QTextBlock::iterator it = block.begin();
    if (!it.atEnd())
        ++it;
    return it.atEnd();
}

QTextCursor selected(QTextDocument *document, int start, int length)
{
    QTextCursor cursor(document);
    cursor.setPosition(start);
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
            const qsizetype start = qMax(0, from - block.position());
            const qsizetype at = nextIn(block.text(), options, start);
            if (at >= 0)
                return selected(document, block.position() + int(at), length);
        }
    } else {
        for (; block.isValid(); block = block.previous()) {
            const QString line = block.text();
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
    const qsizetype at = selection.selectionStart() - block.position();
    const qsizetype length = selection.selectionEnd() - selection.selectionStart();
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
    int count = 0;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    std::vector<qsizetype> matches;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        matches.clear();
        for (qsizetype at = nextIn(line, options, 0); at >= 0; at = nextIn(line, options, at + length))
            matches.push_back(at);
        count += int(matches.size());
        if (matches.empty())
            continue;
        if (hasOneFormat(block)) {
            // The line is written anew in one edit: half the document's work
            // of replacing each occurrence on its own, and nothing to lose.
            QString changed = line;
            for (auto it = matches.rbegin(); it != matches.rend(); ++it)
                changed.replace(*it, length, options.replacement);
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + int(line.size()), QTextCursor::KeepAnchor);
            cursor.insertText(changed);
            continue;
        }
        // From the line's end back, so the earlier positions stay valid.
        for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
            cursor.setPosition(block.position() + int(*it));
            cursor.setPosition(block.position() + int(*it + length), QTextCursor::KeepAnchor);
            cursor.insertText(options.replacement);
        }
    }
    cursor.endEditBlock();
    return count;
}

} // namespace TextSearch
