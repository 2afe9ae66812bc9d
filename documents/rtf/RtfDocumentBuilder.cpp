#include "documents/rtf/RtfDocumentBuilder.h"

#include "documents/rtf/RtfFormat.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>

namespace {

// QTextList re-lays out all its items whenever one joins, so a list of n items
// costs n * n; longer runs of items go on in a new list of the same style.
constexpr int kMaxListItems = 1000;

QTextListFormat::Style listStyle(RtfListKind kind)
{
    switch (kind) {
    case RtfListKind::Decimal:
        return QTextListFormat::ListDecimal;
    case RtfListKind::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case RtfListKind::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case RtfListKind::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case RtfListKind::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    default:
        return QTextListFormat::ListDisc;
    }
}

QTextCharFormat charFormat(const RtfCharStyle &style)
{
    QTextCharFormat f;
    if (!style.family.isEmpty())
        f.setFontFamilies(QStringList{style.family});
    if (style.charset >= 0)
        f.setProperty(RtfCharsetProperty, style.charset);
    if (style.fixedPitch)
        f.setFontFixedPitch(true);
    f.setFontPointSize(style.halfPoints / 2.0);
    if (style.bold)
        f.setFontWeight(QFont::Bold);
    if (style.italic)
        f.setFontItalic(true);
    if (style.underline)
        f.setFontUnderline(true);
    if (style.strike)
        f.setFontStrikeOut(true);
    if (style.foreground.isValid())
        f.setForeground(style.foreground);
    if (style.background.isValid())
        f.setBackground(style.background);
    return f;
}

} // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextCursor &cursor) : m_cursor(cursor)
{
    m_cursor.beginEditBlock();
    if (m_cursor.hasSelection())
        m_cursor.removeSelectedText();
    m_loading = m_cursor.document()->isEmpty();
    m_targetBlockFormat = m_cursor.blockFormat();
    m_targetCharFormat = m_cursor.blockCharFormat();
}

RtfDocumentBuilder::~RtfDocumentBuilder()
{
    m_cursor.endEditBlock();
}

void RtfDocumentBuilder::add(const RtfBatch &batch)
{
    for (const RtfCharStyle &style : batch.newStyles)
        m_charFormats.push_back(charFormat(style));
    for (const RtfPiece &piece : batch.pieces) {
        switch (piece.kind) {
        case RtfPiece::Kind::Text:
            insertText(batch, piece);
            break;
        case RtfPiece::Kind::Block:
            openBlock(piece);
            break;
        case RtfPiece::Kind::Paragraph:
            applyParagraph(piece);
            break;
        case RtfPiece::Kind::End:
            end(piece);
            break;
        }
    }
}

void RtfDocumentBuilder::insertText(const RtfBatch &batch, const RtfPiece &piece)
{
    // The document copies the characters; the run need not own them.
    m_cursor.insertText(QString::fromRawData(batch.text.constData() + piece.textFrom, piece.textLength),
                        m_charFormats[piece.charStyle]);
}

void RtfDocumentBuilder::openBlock(const RtfPiece &piece)
{
    m_openedWith = blockFormat(piece.paragraph, false);
    m_cursor.insertBlock(m_openedWith, m_charFormats[piece.charStyle]);
    m_openedWithKnown = true;
}

void RtfDocumentBuilder::applyParagraph(const RtfPiece &piece)
{
    const QTextBlockFormat format = blockFormat(piece.paragraph, true);
    // Most paragraphs end with the format they began with: the same value,
    // which compares without looking at its properties.
    if (!(m_openedWithKnown && format == m_openedWith) && m_cursor.blockFormat() != format)
        m_cursor.setBlockFormat(format);
    if (!piece.blockHasText && m_cursor.block().length() == 1) {
        // An empty paragraph keeps the font of its mark, so an empty line
        // keeps its height.
        const QTextCharFormat &mark = m_charFormats[piece.charStyle];
        if (m_cursor.blockCharFormat() != mark)
            m_cursor.setBlockCharFormat(mark);
    }
}

void RtfDocumentBuilder::end(const RtfPiece &piece)
{
    if (piece.breakPending) {
        // A loaded document's last \par is its final paragraph mark, which a
        // QTextDocument has without a separator; a pasted one is a real break.
        if (!m_loading)
            m_cursor.insertBlock(m_targetBlockFormat, m_targetCharFormat);
        return;
    }
    if (m_loading) {
        if (piece.blockHasText || piece.blocksInserted)
            applyParagraph(piece);
    } else if (piece.blocksInserted && m_cursor.blockFormat() != m_targetBlockFormat) {
        m_cursor.setBlockFormat(m_targetBlockFormat);
    }
}

QTextBlockFormat RtfDocumentBuilder::blockFormat(const RtfParagraphFormat &paragraph, bool createList)
{
    QTextBlockFormat f = plainBlockFormat(paragraph);
    if (paragraph.list == RtfListKind::None) {
        if (createList && !m_lists.isEmpty()) {
            // Older \pn lists run over consecutive paragraphs only.
            for (int k = int(RtfListKind::Bullet); k <= int(RtfListKind::UpperRoman); ++k)
                m_lists.remove(-qint64(k));
        }
        return f;
    }
    QTextList *list = m_lists.value(paragraph.listKey);
    if (list && list->count() >= kMaxListItems && !(createList && m_cursor.block().textList() == list))
        list = nullptr;
    if (!list && createList) {
        QTextListFormat listFormat;
        listFormat.setStyle(listStyle(paragraph.list));
        listFormat.setIndent(paragraph.level + 1);
        list = m_cursor.createList(listFormat);
        m_lists.insert(paragraph.listKey, list);
    }
    if (list)
        f.setObjectIndex(list->objectIndex());
    return f;
}

// The format without its list. Handing on the same value for equal paragraphs
// lets applyParagraph() see that a paragraph kept its format in one step.
const QTextBlockFormat &RtfDocumentBuilder::plainBlockFormat(const RtfParagraphFormat &paragraph)
{
    if (m_lastValid && paragraph == m_lastParagraph)
        return m_lastBlockFormat;
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    QTextBlockFormat f;
    f.setAlignment(kAlign[std::clamp(paragraph.align, 0, 3)]);
    if (paragraph.firstIndent)
        f.setTextIndent(qreal(paragraph.firstIndent) / RtfTwipsPerPixel);
    if (paragraph.leftIndent)
        f.setLeftMargin(qreal(paragraph.leftIndent) / RtfTwipsPerPixel);
    if (paragraph.rightIndent)
        f.setRightMargin(qreal(paragraph.rightIndent) / RtfTwipsPerPixel);
    m_lastParagraph = paragraph;
    m_lastBlockFormat = f;
    m_lastValid = true;
    return m_lastBlockFormat;
}
