/*
 * Lays out a QTextDocument lazily so that very large texts stay usable. Each paragraph is one
 * piece; a paragraph longer than kLongParagraph is split into pieces of kPieceLength characters. A
 * HeightIndex keeps every piece's height, estimated from the default font until the piece is laid
 * out. m_firstPiece maps paragraph numbers to their first piece, m_state holds per-piece Measured
 * and HasLayout bits, and m_pieceLayouts owns the layouts of long-paragraph pieces, while whole
 * paragraphs use their block's own layout. Painting, hit tests and caret queries lay out only the
 * pieces they touch, neighbouring estimates absorb the error so visible text stays put, and
 * layouts far from view are dropped; edits patch the tables in documentChanged, and a full rebuild
 * runs lazily through sync().
 */
#include "documents/layout/LazyDocumentLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// How far a difference between an estimate and a real height is spread.
constexpr std::size_t kAbsorbReach = 2048;
// Pieces holding a layout before those far from the painted ones are dropped.
constexpr int kKeptLayouts = 4000;
// How many pieces on either side of the painted range keep their layouts in dropFarLayouts.
constexpr std::size_t kKeptAround = 400;
// The wrap width of long paragraphs in a document that has no width.
constexpr double kUnboundedWidth = 1000;
// Changed paragraphs laid out at once, so that an edit moves what follows
// by its real height.
constexpr int kMeasureOnChange = 64;
// An edge large enough that an update rectangle covers the whole document.
constexpr double kEverything = double(INT_MAX);

// Example: AlignLeft in right-to-left text becomes AlignRight | AlignAbsolute; no horizontal
// alignment becomes AlignLeft | AlignAbsolute.
Qt::Alignment visualAlignment(Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
        if (direction == Qt::RightToLeft)
            alignment ^= (Qt::AlignLeft | Qt::AlignRight);
        alignment |= Qt::AlignAbsolute;
    }
    return alignment;
}

double blockIndent(const QTextDocument *document, const QTextBlockFormat &format)
{
    // The paragraph's indent plus its list's indent, in levels, times indentWidth; for example,
    // indent 1 in a list of indent 2 with a width of 40 gives 120.
    qreal indent = format.indent();
    if (QTextObject *object = document->objectForFormat(format))
        indent += object->format().toListFormat().indent();
    return indent * document->indentWidth();
}

double lineAdvance(const QTextBlockFormat &format, const QTextLine &line)
{
    // Example on a 20-pixel line: ProportionalHeight 150 gives 30, MinimumHeight 24 gives 24, and
    // LineDistanceHeight 4 gives 24.
    const double natural = line.height();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        return natural * format.lineHeight() / 100.0;
    case QTextBlockFormat::FixedHeight:
        return format.lineHeight();
    case QTextBlockFormat::MinimumHeight:
        return std::max(natural, format.lineHeight());
    case QTextBlockFormat::LineDistanceHeight:
        return natural + format.lineHeight();
    default:
        return natural;
    }
}

// The characters [start, end) of the paragraph, copied alone (never the
// whole paragraph, which may be tens of megabytes). One by one: a text
// cursor placed in the paragraph would first shape all of it to find its
// line, and a fragment's text is a copy of the whole fragment.
QString paragraphSlice(const QTextBlock &block, int start, int end)
{
    const QTextDocument *document = block.document();
    const int base = block.position();
    // Allocated once and filled in place; characterAt reads one character at a time from the
    // document.
    QString slice(end - start, Qt::Uninitialized);
    QChar *out = slice.data();
    for (int i = start; i < end; ++i)
        *out++ = document->characterAt(base + i);
    return slice;
}

// The character formats of [start, end) of the paragraph, relative to start.
QList<QTextLayout::FormatRange> paragraphFormats(const QTextBlock &block, int start, int end)
{
    QList<QTextLayout::FormatRange> formats;
    const int base = block.position();
    // Fragments are clipped to [start, end) and shifted so that offsets start at 0 in the slice.
    // Example: a fragment covering 90..110, with start 100 and end 200, gives start 0 and length
    // 10.
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int from = fragment.position() - base;
        const int to = from + fragment.length();
        if (to <= start)
            continue;
        // Fragments come in order, so the first one past the end finishes the walk.
        if (from >= end)
            break;
        QTextLayout::FormatRange range;
        range.start = std::max(from, start) - start;
        range.length = std::min(to, end) - start - range.start;
        range.format = fragment.charFormat();
        formats.append(range);
    }
    return formats;
}

} // namespace

LazyDocumentLayout::LazyDocumentLayout(QTextDocument *document) : QAbstractTextDocumentLayout(document)
{
    // A single-shot timer with zero interval: several reportSizeLater calls in one event-loop turn
    // lead to a single size report.
    m_sizeReport.setSingleShot(true);
    m_sizeReport.setInterval(0);
    connect(&m_sizeReport, &QTimer::timeout, this, &LazyDocumentLayout::reportSizeNow);
}

LazyDocumentLayout::~LazyDocumentLayout() = default;

LazyDocumentLayout *LazyDocumentLayout::install(QTextDocument *document)
{
    auto *layout = new LazyDocumentLayout(document);
    // The document also becomes this layout's QObject parent, through the base constructor.
    document->setDocumentLayout(layout);
    return layout;
}

bool LazyDocumentLayout::isLongParagraph(const QTextBlock &block)
{
    // length() counts the paragraph separator, hence the - 1.
    return block.isValid() && block.length() - 1 > kLongParagraph;
}

void LazyDocumentLayout::updateMetrics()
{
    const QTextDocument *doc = document();
    const QFontMetricsF metrics(doc->defaultFont(), paintDevice());
    // Ascent, descent and any positive leading, matching lines laid out with leading included in
    // layOutLines.
    m_lineHeight = metrics.ascent() + metrics.descent() + std::max<qreal>(0, metrics.leading());
    m_charWidth = metrics.averageCharWidth();
    m_margin = doc->documentMargin();
    m_pageWidth = doc->pageSize().width();
    const QTextOption::WrapMode mode = doc->defaultTextOption().wrapMode();
    // NoWrap and ManualWrap break lines only at explicit breaks, so a whole paragraph is estimated
    // as one line.
    m_wrap = mode != QTextOption::NoWrap && mode != QTextOption::ManualWrap;
}

int LazyDocumentLayout::pieceCountFor(int textLength) const
{
    // Ceiling division: a paragraph of 2.5 × kPieceLength characters gives 3 pieces.
    if (textLength <= kLongParagraph)
        return 1;
    return (textLength + kPieceLength - 1) / kPieceLength;
}

double LazyDocumentLayout::estimate(int pieceLength, bool whole) const
{
    // Estimated lines are characters times the average width divided by the text width, rounded
    // up, each of m_lineHeight. A whole paragraph wraps only when the document wraps and has a
    // width; a piece always wraps, at kUnboundedWidth when there is no width. Example: 2500
    // characters 8 wide in 1000 of width give 20 lines.
    double width = m_pageWidth > 0 ? m_pageWidth - 2 * m_margin : 0;
    const bool wraps = whole ? m_wrap && width > 0 : true;
    if (!whole && width <= 0)
        width = kUnboundedWidth;
    double lines = 1;
    if (wraps && width > 0)
        lines = std::max(1.0, std::ceil(pieceLength * m_charWidth / width));
    return lines * m_lineHeight;
}

void LazyDocumentLayout::sync() const
{
    // Const queries rebuild through a const_cast; m_dirty is set by invalidateAll.
    if (m_dirty)
        const_cast<LazyDocumentLayout *>(this)->rebuild();
}

void LazyDocumentLayout::rebuild()
{
    updateMetrics();
    const QTextDocument *doc = document();
    m_blockCount = doc->blockCount();
    // One entry per paragraph plus a sentinel holding the total piece count, so a paragraph's
    // piece count is m_firstPiece[n + 1] - m_firstPiece[n]. Entries strictly increase, since every
    // paragraph has at least one piece.
    m_firstPiece.assign(std::size_t(m_blockCount) + 1, 0);
    std::vector<double> heights;
    heights.reserve(std::size_t(m_blockCount));
    m_longParagraphs = 0;
    int number = 0;
    for (QTextBlock block = doc->begin(); block.isValid() && number < m_blockCount; block = block.next(), ++number) {
        m_firstPiece[number] = int(heights.size());
        const int length = block.length() - 1;
        const int count = pieceCountFor(length);
        if (count == 1) {
            heights.push_back(estimate(length, true));
            continue;
        }
        ++m_longParagraphs;
        for (int i = 0; i < count; ++i)
            heights.push_back(estimate(std::min(kPieceLength, length - i * kPieceLength), false));
    }
    m_firstPiece[number] = int(heights.size());
    // Every piece starts unmeasured and without a layout.
    m_state.assign(heights.size(), 0);
    m_heights.assign(std::move(heights));
    m_pieceLayouts.clear();
    // The owned piece layouts were just cleared, so the layout count restarts at 0.
    m_layoutCount = 0;
    // Grows again as pieces are laid out.
    m_widest = 0;
    m_dirty = false;
}

void LazyDocumentLayout::invalidateAll()
{
    // Layouts are dropped through m_state only while the tables still describe the document; once
    // dirty, only the owned piece layouts are cleared.
    if (!m_dirty) {
        for (std::size_t piece = 0; piece < m_state.size(); ++piece)
            drop(piece);
    }
    m_pieceLayouts.clear();
    m_dirty = true;
    Q_EMIT update(QRectF(0, 0, kEverything, kEverything));
    reportSizeLater();
}

std::size_t LazyDocumentLayout::blockOfPiece(std::size_t piece) const
{
    // With no long paragraphs, piece and paragraph numbers are the same.
    if (m_longParagraphs == 0)
        return piece;
    // The first paragraph starting after the piece, minus one. Example: with m_firstPiece {0, 1,
    // 4, 5}, piece 3 finds index 2, so paragraph 1.
    const auto it = std::upper_bound(m_firstPiece.begin(), m_firstPiece.end(), int(piece));
    return std::size_t(it - m_firstPiece.begin()) - 1;
}

int LazyDocumentLayout::pieceBoundary(const QTextBlock &block, int index, int textLength)
{
    // Adjacent pieces compute the same boundary, so the character moved past a low surrogate ends
    // one piece and is not lost between two; an index at or past the end gives textLength.
    int position = index * kPieceLength;
    if (position >= textLength)
        return textLength;
    // Never between the two halves of a surrogate pair.
    if (block.document()->characterAt(block.position() + position).isLowSurrogate())
        ++position;
    return position;
}

LazyDocumentLayout::Piece LazyDocumentLayout::pieceAt(std::size_t piece) const
{
    // A whole paragraph spans [0, length); the last piece of a long one ends at length.
    Piece result;
    const std::size_t number = blockOfPiece(piece);
    result.block = document()->findBlockByNumber(int(number));
    const int length = result.block.length() - 1;
    const int count = m_firstPiece[number + 1] - m_firstPiece[number];
    result.index = int(piece) - m_firstPiece[number];
    result.whole = count == 1;
    if (result.whole) {
        result.end = length;
        return result;
    }
    result.start = pieceBoundary(result.block, result.index, length);
    result.end = result.index + 1 < count ? pieceBoundary(result.block, result.index + 1, length) : length;
    return result;
}

std::size_t LazyDocumentLayout::pieceOfPosition(const QTextBlock &block, int offsetInBlock) const
{
    const int number = block.blockNumber();
    const int first = m_firstPiece[number];
    const int count = m_firstPiece[number + 1] - first;
    if (count <= 1)
        return std::size_t(first);
    // The inverse of pieceBoundary: offset / kPieceLength, clamped, then one back when the
    // boundary was moved past a low surrogate and the offset lies before it.
    int index = std::clamp(offsetInBlock / kPieceLength, 0, count - 1);
    if (index > 0 && offsetInBlock < pieceBoundary(block, index, block.length() - 1))
        --index;
    return std::size_t(first + index);
}

double LazyDocumentLayout::gapBefore(const QTextBlock &block)
{
    // As Qt's own layout has it: the larger of this paragraph's top margin
    // and the previous one's bottom margin; none above the first paragraph.
    const double top = block.blockFormat().topMargin();
    const QTextBlock previous = block.previous();
    return previous.isValid() ? std::max(top, previous.blockFormat().bottomMargin()) : 0.0;
}

double LazyDocumentLayout::originY(std::size_t piece, const Piece &part) const
{
    // For a paragraph's first piece the margin gap is part of the piece's height, so its text
    // starts below it.
    return pieceTop(piece) + (part.index == 0 ? gapBefore(part.block) : 0);
}

// Lays out every line of the layout with the paragraph's format and returns their total advance.
// firstPiece applies textIndent to the first line, lastPiece allows the final bottom margin, and
// forceWrap is for pieces of long paragraphs.
double LazyDocumentLayout::layOutLines(QTextLayout *layout, const QTextBlock &block, bool firstPiece, bool lastPiece,
                                       bool forceWrap)
{
    const QTextDocument *doc = document();
    const QTextBlockFormat format = block.blockFormat();
    QTextOption option = doc->defaultTextOption();
    const Qt::LayoutDirection direction = block.textDirection();
    option.setTextDirection(direction);
    option.setTabs(format.tabPositions());
    // The paragraph's own alignment when it has one, otherwise the document's default.
    const Qt::Alignment alignment =
        format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment() : option.alignment();
    option.setAlignment(visualAlignment(direction, alignment));
    double available = m_pageWidth > 0 ? m_pageWidth - 2 * m_margin : 0;
    if (forceWrap) {
        // A paragraph of megabytes on one line could not be shown, nor
        // measured: its pieces always wrap.
        if (option.wrapMode() == QTextOption::NoWrap || option.wrapMode() == QTextOption::ManualWrap)
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (available <= 0)
            available = kUnboundedWidth;
    } else if (format.nonBreakableLines() || available <= 0) {
        option.setWrapMode(QTextOption::ManualWrap);
    }
    layout->setTextOption(option);

    double y = 0;
    const double indent = blockIndent(doc, format);
    const bool leftToRight = direction != Qt::RightToLeft;
    const double left = format.leftMargin() + (leftToRight ? indent : 0);
    // The indent goes on the left for left-to-right text and on the right for right-to-left text.
    const double right = available - format.rightMargin() - (leftToRight ? 0 : indent);
    bool firstLine = firstPiece;
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        // Leading counts in the line height, as it does in m_lineHeight for estimates.
        line.setLeadingIncluded(true);
        double lineLeft = left;
        double lineRight = right;
        if (firstLine) {
            if (leftToRight)
                lineLeft += format.textIndent();
            else
                lineRight -= format.textIndent();
            firstLine = false;
        }
        line.setLineWidth(std::max(0.0, lineRight - lineLeft));
        line.setPosition(QPointF(lineLeft, y));
        y += lineAdvance(format, line);
        // The widest line so far, margins included, sets the width in documentSize.
        m_widest = std::max(m_widest, lineLeft + line.naturalTextWidth() + format.rightMargin());
    }
    layout->endLayout();
    // Margins between paragraphs are counted in the next one's gapBefore; only the document's last
    // paragraph adds its own bottom margin.
    if (lastPiece && !block.next().isValid())
        y += format.bottomMargin();
    return y;
}

// Lays out a piece if it has no layout, records its real height and returns the layout. keep
// chooses who absorbs the error of a first measurement: Top adjusts later pieces first, so this
// piece's top and the text after stay put; Bottom adjusts earlier ones first, keeping its bottom;
// Nothing lets everything after it move.
QTextLayout *LazyDocumentLayout::ensureLaidOut(std::size_t piece, Keep keep)
{
    const Piece part = pieceAt(piece);
    QTextLayout *layout = nullptr;
    double height = 0;
    if (part.whole) {
        layout = part.block.layout();
        // HasLayout alone is not trusted: a block layout with no lines is laid out again.
        if ((m_state[piece] & HasLayout) && layout->lineCount() > 0)
            return layout;
        height = gapBefore(part.block) + layOutLines(layout, part.block, true, true, false);
    } else {
        auto &slot = m_pieceLayouts[piece];
        if (slot && (m_state[piece] & HasLayout))
            return slot.get();
        // A separate layout over a copy of just this piece's characters, with the paragraph's
        // formats clipped to it.
        slot = std::make_unique<QTextLayout>(paragraphSlice(part.block, part.start, part.end),
                                             document()->defaultFont(), paintDevice());
        slot->setFormats(paragraphFormats(part.block, part.start, part.end));
        layout = slot.get();
        // The number of pieces in the paragraph, so that only its last piece adds the bottom
        // margin.
        const int count = m_firstPiece[blockOfPiece(piece) + 1] - m_firstPiece[blockOfPiece(piece)];
        height = (part.index == 0 ? gapBefore(part.block) : 0) +
                 layOutLines(layout, part.block, part.index == 0, part.index + 1 == count, true);
    }
    const double delta = height - m_heights.height(piece);
    m_heights.setHeight(piece, height);
    // Only an estimate's error is spread; a measured piece that changed
    // really moves what follows it.
    if (!(m_state[piece] & Measured) && keep != Keep::Nothing)
        absorb(piece, delta, keep);
    // Counted once per piece, however often it is re-measured.
    if (!(m_state[piece] & HasLayout))
        ++m_layoutCount;
    m_state[piece] |= Measured | HasLayout;
    // The change counter lets draw detect that measuring moved something.
    if (delta != 0) {
        ++m_heightChanges;
        reportSizeLater();
    }
    return layout;
}

// Gives the height difference of a newly measured piece to unmeasured neighbours: first in one
// direction, then the remainder in the other, within kAbsorbReach steps each way. Measured pieces
// are skipped but still count as steps. Growth is taken from neighbours, each losing at most its
// own height; shrinkage is added wholly to the first one. Example: a growth of 30 against
// neighbours of 20 and 40 leaves them at 0 and 30.
void LazyDocumentLayout::absorb(std::size_t piece, double delta, Keep keep)
{
    const std::size_t count = m_state.size();
    auto spread = [&](bool forward) {
        std::size_t other = piece;
        for (std::size_t step = 0; step < kAbsorbReach && std::abs(delta) > 1e-6; ++step) {
            if (forward) {
                if (++other >= count)
                    return;
            } else {
                if (other == 0)
                    return;
                --other;
            }
            if (m_state[other] & Measured)
                continue;
            const double height = m_heights.height(other);
            const double taken = delta > 0 ? std::min(delta, height) : delta;
            if (taken != 0) {
                m_heights.setHeight(other, height - taken);
                delta -= taken;
            }
        }
    };
    // delta is captured by reference, so the second direction gets only what is left.
    spread(keep == Keep::Top);
    spread(keep != Keep::Top);
}

// Forgets a piece's layout but keeps its height and its Measured bit.
void LazyDocumentLayout::drop(std::size_t piece)
{
    if (!(m_state[piece] & HasLayout))
        return;
    m_state[piece] &= std::uint8_t(~HasLayout);
    --m_layoutCount;
    const auto it = m_pieceLayouts.find(piece);
    if (it != m_pieceLayouts.end()) {
        // Erasing the map entry destroys the owned layout.
        m_pieceLayouts.erase(it);
        return;
    }
    // Setting the text of a paragraph's own layout frees its glyphs; the
    // paragraph's text stays where it is, in the document.
    const QTextBlock block = document()->findBlockByNumber(int(blockOfPiece(piece)));
    if (block.isValid())
        block.layout()->setText(QString());
}

void LazyDocumentLayout::dropFarLayouts(std::size_t firstKept, std::size_t lastKept)
{
    // Nothing is dropped until more than kKeptLayouts pieces hold layouts. Example: painting
    // pieces 5000 to 5030 then keeps those from 4600 to 5430.
    if (m_layoutCount <= kKeptLayouts)
        return;
    // Guards the unsigned subtraction near the start of the document.
    const std::size_t low = firstKept > kKeptAround ? firstKept - kKeptAround : 0;
    const std::size_t high = lastKept + kKeptAround;
    for (std::size_t piece = 0; piece < m_state.size(); ++piece) {
        if (piece < low || piece > high)
            drop(piece);
    }
}

bool LazyDocumentLayout::canLayOut(const QTextDocument *document)
{
    // This layout draws neither child frames nor images, so a document holding either needs Qt's
    // default layout.
    if (!document->rootFrame()->childFrames().isEmpty())
        return false;
    const QList<QTextFormat> formats = document->allFormats();
    return std::none_of(formats.begin(), formats.end(), [](const QTextFormat &f) { return f.isImageFormat(); });
}

bool LazyDocumentLayout::mayHoldObjects(int from, int charsAdded) const
{
    const QTextDocument *doc = document();
    if (!doc->rootFrame()->childFrames().isEmpty())
        return true;
    // Pictures stand in the text as object replacement characters.
    constexpr int kLooked = 1 << 20;
    if (charsAdded > kLooked)
        return true;
    for (int i = 0; i < charsAdded; ++i) {
        if (doc->characterAt(from + i) == QChar::ObjectReplacementCharacter)
            return true;
    }
    return false;
}

// Keeps the piece tables in step with an edit. A change covering the whole text, or one whose
// paragraph range cannot be matched to the old tables, invalidates everything. Otherwise only the
// touched paragraphs are recomputed: in place when their piece counts stay the same, or by
// splicing new tables when paragraphs or pieces came or went.
void LazyDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument *doc = document();
    // An insertion of the whole text is excluded; it goes through invalidateAll below.
    if (charsAdded > 0 && !(from == 0 && charsRemoved == 0 && charsAdded == doc->characterCount()) &&
        mayHoldObjects(from, charsAdded) && !canLayOut(doc)) {
        // Tables and pictures (pasted from a web page, say) are left to Qt's
        // own layout, which draws them; it replaces this one once the edit is
        // over.
        QTimer::singleShot(0, doc, [doc] {
            // Checked again when the timer fires, in case the layout was replaced or the objects
            // removed meanwhile; with a null layout the document creates its default one.
            if (qobject_cast<LazyDocumentLayout *>(doc->documentLayout()) && !canLayOut(doc))
                doc->setDocumentLayout(nullptr);
        });
    }
    // The tables are rebuilt on the next query anyway, so only a repaint and a size report are
    // needed.
    if (m_dirty) {
        Q_EMIT update(QRectF(0, 0, kEverything, kEverything));
        reportSizeLater();
        return;
    }
    if (from == 0 && charsRemoved == 0 && charsAdded == doc->characterCount()) {
        // The page width, the default font or the whole text changed.
        invalidateAll();
        return;
    }
    const int newCount = doc->blockCount();
    QTextBlock first = doc->findBlock(from);
    if (!first.isValid())
        first = doc->lastBlock();
    QTextBlock last = doc->findBlock(from + charsAdded);
    if (!last.isValid())
        last = doc->lastBlock();
    const int b0 = first.blockNumber();
    const int b1 = std::max(b0, last.blockNumber());
    // The old number of the last changed paragraph, from the change in paragraph count. Example:
    // joining paragraphs 10 and 11 of 100 leaves b0 = b1 = 10 and 99 paragraphs, so oldB1 = 11.
    const int oldB1 = b1 + (m_blockCount - newCount);
    // A range outside the old tables cannot be matched, so everything is rebuilt.
    if (oldB1 < b0 || oldB1 >= m_blockCount) {
        invalidateAll();
        return;
    }
    if (b0 != b1)
        last = doc->findBlockByNumber(b1);

    // The new pieces of the changed paragraphs.
    std::vector<int> counts;
    std::vector<double> fresh;
    // Estimates the pieces of the new paragraphs b0..b1 the same way rebuild does.
    for (QTextBlock block = first;; block = block.next()) {
        const int length = block.length() - 1;
        const int count = pieceCountFor(length);
        counts.push_back(count);
        if (count == 1)
            fresh.push_back(estimate(length, true));
        else
            for (int i = 0; i < count; ++i)
                fresh.push_back(estimate(std::min(kPieceLength, length - i * kPieceLength), false));
        if (block == last || !block.isValid())
            break;
    }
    const std::size_t oldFirst = std::size_t(m_firstPiece[b0]);
    const std::size_t oldEnd = std::size_t(m_firstPiece[oldB1 + 1]);
    // The same paragraph count and the same piece count for each changed paragraph, so piece
    // numbers elsewhere stay valid.
    bool samePieces = b1 == oldB1 && fresh.size() == oldEnd - oldFirst;
    for (int i = 0; samePieces && i < int(counts.size()); ++i)
        samePieces = m_firstPiece[b0 + i + 1] - m_firstPiece[b0 + i] == counts[std::size_t(i)];

    std::size_t changedFrom = oldFirst;
    if (samePieces) {
        if (b0 == b1 && counts.front() > 1) {
            // Within one long paragraph only the pieces from the change on
            // hold other text now; their heights stay until they are shown.
            changedFrom = pieceOfPosition(first, from - first.position());
            for (std::size_t piece = changedFrom; piece < oldEnd; ++piece)
                drop(piece);
        } else {
            // Small changes are measured at once; larger ones keep their estimates until they are
            // shown.
            const bool measureNow = int(oldEnd - oldFirst) <= kMeasureOnChange;
            for (std::size_t piece = oldFirst; piece < oldEnd; ++piece) {
                const bool measured = m_state[piece] & Measured;
                drop(piece);
                // A piece that was already measured is measured again with Keep::Nothing, so its
                // new height really moves what follows. An unmeasured one restarts from its fresh
                // estimate.
                if (measureNow && measured) {
                    ensureLaidOut(piece, Keep::Nothing);
                } else {
                    m_state[piece] = 0;
                    m_heights.setHeight(piece, fresh[piece - oldFirst]);
                    if (measureNow)
                        ensureLaidOut(piece, Keep::Top);
                }
            }
        }
    } else {
        // Paragraphs came or went: the pieces after them move along.
        const std::size_t oldTotal = m_state.size();
        for (std::size_t piece = oldFirst; piece < oldEnd; ++piece) {
            if (m_state[piece] & HasLayout)
                --m_layoutCount; // their layouts went with their text
        }
        std::vector<double> heights;
        heights.reserve(oldTotal - (oldEnd - oldFirst) + fresh.size());
        std::vector<std::uint8_t> states;
        states.reserve(heights.capacity());
        for (std::size_t piece = 0; piece < oldFirst; ++piece)
            heights.push_back(m_heights.height(piece));
        heights.insert(heights.end(), fresh.begin(), fresh.end());
        for (std::size_t piece = oldEnd; piece < oldTotal; ++piece)
            heights.push_back(m_heights.height(piece));
        states.insert(states.end(), m_state.begin(), m_state.begin() + std::ptrdiff_t(oldFirst));
        states.insert(states.end(), fresh.size(), 0);
        states.insert(states.end(), m_state.begin() + std::ptrdiff_t(oldEnd), m_state.end());

        // The change in piece count; for example, two old pieces replaced by five give 3.
        const int shift = int(fresh.size()) - int(oldEnd - oldFirst);
        // Entries up to b0 stay the same, the changed paragraphs are counted again, and old
        // entries from oldB1 + 1 on, sentinel included, move to their new paragraph numbers with
        // the shift added.
        std::vector<int> firstPiece(std::size_t(newCount) + 1);
        std::copy(m_firstPiece.begin(), m_firstPiece.begin() + b0 + 1, firstPiece.begin());
        for (std::size_t i = 0; i < counts.size(); ++i)
            firstPiece[std::size_t(b0) + i + 1] = firstPiece[std::size_t(b0) + i] + counts[i];
        for (int old = oldB1 + 1; old <= m_blockCount; ++old)
            firstPiece[std::size_t(old - (m_blockCount - newCount))] = m_firstPiece[std::size_t(old)] + shift;

        // Keeps the count of long paragraphs that blockOfPiece's shortcut depends on.
        int longBefore = 0;
        for (int old = b0; old <= oldB1; ++old)
            longBefore += m_firstPiece[old + 1] - m_firstPiece[old] > 1;
        const int longAfter = int(std::count_if(counts.begin(), counts.end(), [](int c) { return c > 1; }));
        m_longParagraphs += longAfter - longBefore;

        // Owned piece layouts are re-keyed; those inside the replaced range are destroyed with the
        // old map.
        std::unordered_map<std::size_t, std::unique_ptr<QTextLayout>> moved;
        for (auto &[piece, layout] : m_pieceLayouts) {
            if (piece < oldFirst)
                moved.emplace(piece, std::move(layout));
            else if (piece >= oldEnd)
                moved.emplace(std::size_t(std::ptrdiff_t(piece) + shift), std::move(layout));
        }
        m_pieceLayouts = std::move(moved);
        m_firstPiece = std::move(firstPiece);
        m_state = std::move(states);
        m_heights.assign(std::move(heights));
        m_blockCount = newCount;
        if (int(fresh.size()) <= kMeasureOnChange) {
            for (std::size_t piece = oldFirst; piece < oldFirst + fresh.size(); ++piece)
                ensureLaidOut(piece, Keep::Top);
        }
    }
    // Repaints from the first changed piece downward.
    const double top = changedFrom < m_state.size() ? pieceTop(changedFrom) : 0;
    Q_EMIT update(QRectF(0, top, kEverything, kEverything));
    // Reported at once rather than deferred, so the scroll range follows the edit straight away.
    reportSizeNow();
}

void LazyDocumentLayout::reportSizeLater()
{
    if (!m_sizeReport.isActive())
        m_sizeReport.start();
}

void LazyDocumentLayout::reportSizeNow()
{
    // Cancels any pending deferred report; a signal is sent only when the size differs from the
    // last one reported.
    m_sizeReport.stop();
    const QSizeF size = documentSize();
    if (size != m_reportedSize) {
        m_reportedSize = size;
        Q_EMIT documentSizeChanged(size);
    }
}

QSizeF LazyDocumentLayout::documentSize() const
{
    sync();
    // At least the page width, wider when a laid-out line runs past it.
    const double width = std::max(m_pageWidth, m_widest + 2 * m_margin);
    return QSizeF(width, m_heights.total() + 2 * m_margin);
}

int LazyDocumentLayout::pageCount() const
{
    const QSizeF page = document()->pageSize();
    // Without a page height the document is one page; otherwise its height divided by the page
    // height, rounded up, and at least 1.
    if (page.height() <= 0)
        return 1;
    return std::max(1, int(std::ceil(documentSize().height() / page.height())));
}

QRectF LazyDocumentLayout::frameBoundingRect(QTextFrame *frame) const
{
    // Only the root frame is handled by this layout.
    if (frame != document()->rootFrame())
        return QRectF();
    return QRectF(QPointF(0, 0), documentSize());
}

bool LazyDocumentLayout::allMeasured() const
{
    sync();
    // True only once every piece has been laid out at least once.
    return std::all_of(m_state.begin(), m_state.end(), [](std::uint8_t s) { return s & Measured; });
}

void LazyDocumentLayout::draw(QPainter *painter, const PaintContext &context)
{
    sync();
    const std::size_t count = m_state.size();
    if (count == 0)
        return;
    QRectF clip = context.clip;
    if (!clip.isValid())
        clip = QRectF(QPointF(0, 0), documentSize());
    // Every piece in view is measured before any is drawn: measuring one
    // may move the others, and a piece drawn before it moved would overlap
    // one drawn after. The piece cut by the top edge keeps its bottom where
    // it was: a paragraph scrolled in from above does not push down what is
    // shown.
    const quint64 changesBefore = m_heightChanges;
    std::size_t first = 0;
    // Up to four passes: measuring can shift pieces into or out of the clip, so the visible range
    // is found again until a pass changes no height.
    for (int pass = 0; pass < 4; ++pass) {
        const quint64 changes = m_heightChanges;
        // Heights in the index start below the top margin, hence the subtraction.
        first = m_heights.pieceAt(clip.top() - m_margin);
        for (std::size_t piece = first; piece < count && pieceTop(piece) < clip.bottom(); ++piece)
            ensureLaidOut(piece, pieceTop(piece) < clip.top() ? Keep::Bottom : Keep::Top);
        if (m_heightChanges == changes)
            break;
    }
    std::size_t piece = first;
    for (; piece < count && pieceTop(piece) < clip.bottom(); ++piece)
        drawPiece(painter, context, piece);
    // piece is now one past the last piece drawn.
    dropFarLayouts(first, piece);
    // What an earlier paint left outside this clip may have moved too.
    if (m_heightChanges != changesBefore)
        Q_EMIT update(QRectF(QPointF(0, 0), documentSize()));
}

// Draws one piece at its place in the index: the background, selections turned into piece-local
// ranges, the list marker, the text and the caret.
void LazyDocumentLayout::drawPiece(QPainter *painter, const PaintContext &context, std::size_t piece)
{
    const Piece part = pieceAt(piece);
    // Relies on draw's measuring pass having laid out every piece it then draws.
    QTextLayout *layout = part.whole ? part.block.layout() : m_pieceLayouts[piece].get();
    const QPointF origin(m_margin, originY(piece, part));
    layout->setPosition(origin);
    const int blockPosition = part.block.position();
    const bool lastPiece = part.end == part.block.length() - 1;
    const int start = blockPosition + part.start;
    // The last piece's range includes the paragraph separator, so a caret or selection at the
    // paragraph's end falls in it.
    const int end = lastPiece ? blockPosition + part.block.length() : blockPosition + part.end;
    const int length = end - start;
    const QTextBlockFormat format = part.block.blockFormat();

    const QBrush background = format.background();
    if (background.style() != Qt::NoBrush) {
        // The background spans at least the text width, down to the piece's bottom in the index.
        const double width = std::max(layout->boundingRect().right(), m_pageWidth - 2 * m_margin);
        const double bottom = pieceTop(piece) + m_heights.height(piece);
        painter->fillRect(QRectF(origin, QSizeF(width, bottom - origin.y())), background);
    }

    QList<QTextLayout::FormatRange> selections;
    const QTextCharFormat *selectionFormat = nullptr;
    for (const Selection &range : context.selections) {
        const int selectionStart = range.cursor.selectionStart() - start;
        const int selectionEnd = range.cursor.selectionEnd() - start;
        // Any selection overlapping the piece is kept, with its offsets relative to the piece
        // start.
        if (selectionStart < length && selectionEnd > 0 && selectionEnd > selectionStart) {
            QTextLayout::FormatRange selected;
            selected.start = selectionStart;
            selected.length = selectionEnd - selectionStart;
            selected.format = range.format;
            selections.append(selected);
        } else if (!range.cursor.hasSelection() && range.format.hasProperty(QTextFormat::FullWidthSelection) &&
                   range.cursor.position() >= start && range.cursor.position() < end) {
            const QTextLine line = layout->lineForTextPosition(range.cursor.position() - start);
            if (line.isValid()) {
                QTextLayout::FormatRange selected;
                selected.start = line.textStart();
                selected.length = line.textLength();
                // When the line ends just before the separator, the separator is covered too.
                if (selected.start + selected.length == length - 1)
                    ++selected.length;
                selected.format = range.format;
                selections.append(selected);
            }
        }
        // A selection that starts before the piece and reaches into it gives its colours to the
        // list marker.
        if (selectionStart < 0 && selectionEnd >= 1)
            selectionFormat = &range.format;
    }

    // Only a paragraph's first piece carries the list marker.
    if (part.index == 0 && part.block.textList())
        drawListMarker(painter, context, part.block, layout, origin, selectionFormat);

    const QPen oldPen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    layout->draw(painter, QPointF(), selections, context.clip);
    const int caret = context.cursorPosition;
    if (caret >= start && caret < end)
        layout->drawCursor(painter, QPointF(), caret - start, m_cursorWidth);
    else if (caret < -1 && part.whole && !layout->preeditAreaText().isEmpty())
        layout->drawCursor(painter, QPointF(), layout->preeditAreaPosition() - (caret + 2), m_cursorWidth);
    painter->setPen(oldPen);
}

// Draws a numbered or lettered item text, or a square, circle or disc, one space's width outside
// the first line's text and centred on the font's height. Selection colours are used when a
// selection covers it; other list styles draw nothing.
void LazyDocumentLayout::drawListMarker(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                                        QTextLayout *layout, const QPointF &origin,
                                        const QTextCharFormat *selectionFormat) const
{
    QTextList *list = block.textList();
    const QTextBlockFormat blockFormat = block.blockFormat();
    int style = list->format().style();
    // A paragraph's own list style overrides the list's.
    if (blockFormat.hasProperty(QTextFormat::ListStyle))
        style = blockFormat.intProperty(QTextFormat::ListStyle);
    if (layout->lineCount() == 0)
        return;
    const QTextCharFormat charFormat = QTextCursor(block).charFormat();
    const QFont font(charFormat.font());
    const QFontMetricsF metrics(font, paintDevice());
    const Qt::LayoutDirection direction = block.textDirection();
    const QRectF textRect = layout->lineAt(0).naturalTextRect();
    QPointF position = origin + textRect.topLeft();
    if (direction == Qt::RightToLeft)
        position.rx() += textRect.width();

    QString itemText;
    QSizeF size;
    switch (style) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        itemText = list->itemText(block);
        size = QSizeF(metrics.horizontalAdvance(itemText), metrics.height());
        break;
    case QTextListFormat::ListSquare:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListDisc:
        // A bullet is a square a third of the line spacing on each side.
        size = QSizeF(metrics.lineSpacing() / 3, metrics.lineSpacing() / 3);
        break;
    default:
        return;
    }
    QRectF marker(position, size);
    double offset = metrics.horizontalAdvance(QLatin1Char(' '));
    // For left-to-right text the marker sits left of the text, by its own width plus a space; for
    // right-to-left text it sits one space to the right.
    if (direction == Qt::LeftToRight)
        offset = -offset - size.width();
    marker.translate(offset, metrics.height() / 2 - size.height() / 2);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (selectionFormat) {
        painter->setPen(QPen(selectionFormat->foreground(), 0));
        painter->fillRect(marker, selectionFormat->background());
    } else {
        QBrush foreground = charFormat.foreground();
        if (foreground.style() == Qt::NoBrush)
            foreground = context.palette.text();
        painter->setPen(QPen(foreground, 0));
    }
    const QBrush brush = painter->pen().brush();
    switch (style) {
    case QTextListFormat::ListSquare:
        painter->fillRect(marker, brush);
        break;
    case QTextListFormat::ListCircle:
        // Half-pixel offset for the outline drawn with the antialiased cosmetic pen.
        painter->drawEllipse(marker.translated(0.5, 0.5));
        break;
    case QTextListFormat::ListDisc:
        painter->setBrush(brush);
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(marker);
        break;
    default:
        painter->setFont(font);
        painter->drawText(QPointF(marker.left(), position.y() + metrics.ascent()), itemText);
        break;
    }
    painter->restore();
}

int LazyDocumentLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    // Delegates to a non-const implementation, because finding the position may lay out the piece
    // under the point.
    return const_cast<LazyDocumentLayout *>(this)->hitTestImpl(point, accuracy);
}

int LazyDocumentLayout::hitTestImpl(const QPointF &point, Qt::HitTestAccuracy accuracy)
{
    sync();
    // With no pieces an exact hit finds nothing and any other hit gives the start.
    if (m_state.empty())
        return accuracy == Qt::ExactHit ? -1 : 0;
    const std::size_t piece = m_heights.pieceAt(point.y() - m_margin);
    QTextLayout *layout = ensureLaidOut(piece, Keep::Top);
    const Piece part = pieceAt(piece);
    const int base = part.block.position() + part.start;
    if (layout->lineCount() == 0)
        return accuracy == Qt::ExactHit ? -1 : base;
    const QPointF local = point - QPointF(m_margin, originY(piece, part));
    // The first line whose bottom lies below the point; a point below every line takes the last
    // line.
    QTextLine line = layout->lineAt(layout->lineCount() - 1);
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine candidate = layout->lineAt(i);
        if (local.y() < candidate.y() + candidate.height()) {
            line = candidate;
            break;
        }
    }
    if (accuracy == Qt::ExactHit && !line.naturalTextRect().contains(local))
        return -1;
    const int position = base + line.xToCursor(local.x());
    // Kept within the document's valid positions.
    return std::clamp(position, 0, document()->characterCount() - 1);
}

QRectF LazyDocumentLayout::caretRect(int position) const
{
    sync();
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid() || m_state.empty())
        return QRectF();
    auto *self = const_cast<LazyDocumentLayout *>(this);
    // Lays out the piece holding the position; a position with no line gets a default-height caret
    // at the piece's top left.
    const std::size_t piece = pieceOfPosition(block, position - block.position());
    QTextLayout *layout = self->ensureLaidOut(piece, Keep::Top);
    const Piece part = pieceAt(piece);
    const int offset = position - block.position() - part.start;
    const QTextLine line = layout->lineForTextPosition(offset);
    const double top = originY(piece, part);
    if (!line.isValid())
        return QRectF(m_margin, top, m_cursorWidth, m_lineHeight);
    return QRectF(m_margin + line.cursorToX(offset), top + line.y(), m_cursorWidth, line.height());
}

QRectF LazyDocumentLayout::blockBoundingRect(const QTextBlock &block) const
{
    sync();
    if (!block.isValid() || block.document() != document() || m_state.empty())
        return QRectF();
    // Never narrower than the text width.
    const double width = std::max(m_pageWidth - 2 * m_margin, m_widest);
    const int number = block.blockNumber();
    if (isLongParagraph(block)) {
        // Its block layout holds no lines: the editor places the caret at
        // this rectangle's top left, so it is the caret's place when the
        // caret is in this paragraph.
        if (m_caret) {
            // m_caret supplies the editor's current cursor position.
            const int caret = m_caret();
            if (block.contains(caret)) {
                const QRectF caretPlace = caretRect(caret);
                return QRectF(caretPlace.topLeft(), QSizeF(width, caretPlace.height()));
            }
        }
        const std::size_t first = std::size_t(m_firstPiece[number]);
        const std::size_t end = std::size_t(m_firstPiece[number + 1]);
        // Otherwise the paragraph's whole span in the index: from the top of its first piece to
        // the top of the piece after its last.
        return QRectF(m_margin, pieceTop(first), width, m_heights.top(end) - m_heights.top(first));
    }
    const std::size_t piece = std::size_t(m_firstPiece[number]);
    QTextLayout *layout = const_cast<LazyDocumentLayout *>(this)->ensureLaidOut(piece, Keep::Top);
    // Placed at the paragraph's origin, so the rectangle has the laid-out lines' size at that
    // point.
    const QPointF origin(m_margin, originY(piece, pieceAt(piece)));
    layout->setPosition(origin);
    const QRectF lines = layout->boundingRect();
    return QRectF(origin, QSizeF(lines.width(), lines.height()));
}
