#pragma once

#include "documents/layout/HeightIndex.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QTextLayout;

// The editor's layout of its text document, laying out only what is painted,
// hit or asked for, never the whole document up front. A paragraph is one
// piece; a very long paragraph is cut into pieces of a few thousand
// characters, laid out each on its own and always wrapped, so that no single
// layout grows with the paragraph. Pieces not yet laid out get an estimated
// height; when a piece is laid out, the difference to its estimate is taken
// from neighbouring estimates, so the scroll bar and the text on screen do
// not jump.
class LazyDocumentLayout : public QAbstractTextDocumentLayout
{
    Q_OBJECT
    // Read and written by name by Qt's text editors.
    Q_PROPERTY(int cursorWidth READ cursorWidth WRITE setCursorWidth)
    Q_PROPERTY(bool contentHasAlignment READ contentHasAlignment)
public:
    // Paragraphs longer than this are laid out in pieces of kPieceLength.
    static constexpr int kLongParagraph = 8192;
    static constexpr int kPieceLength = 4096;

    explicit LazyDocumentLayout(QTextDocument *document);
    ~LazyDocumentLayout() override;

    // Gives `document` a layout of this kind (before it is shown in an editor
    // is cheapest: the text is then not laid out at all yet).
    static LazyDocumentLayout *install(QTextDocument *document);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    int cursorWidth() const { return m_cursorWidth; }
    void setCursorWidth(int width) { m_cursorWidth = width; }
    // Alignment is always kept, also without word wrap: the editor then
    // lays out against its viewport's width.
    bool contentHasAlignment() const { return true; }

    // Where the caret is: a long paragraph's block layout holds no lines, so
    // the editor finds the caret's place through blockBoundingRect of its
    // paragraph, which then answers with the caret's line.
    void setCaretSource(std::function<int()> caret) { m_caret = std::move(caret); }
    static bool isLongParagraph(const QTextBlock &block);
    // False for a document with tables or pictures, which this layout does
    // not draw: such a document gets Qt's own layout back.
    static bool canLayOut(const QTextDocument *document);
    // The rectangle of the caret at `position`, laying out its line if needed.
    QRectF caretRect(int position) const;

    // How many pieces hold a layout now (layouts far from the last painted
    // area are dropped when there are many).
    int laidOutPieces() const { return m_layoutCount; }
    // True once every piece has been laid out at least once (heights exact).
    bool allMeasured() const;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    enum State : std::uint8_t { Measured = 1, HasLayout = 2 };
    // Where the difference between a piece's estimate and its real height
    // goes: into the estimates after it (its top stays) or before it (its
    // bottom stays).
    enum class Keep { Top, Bottom, Nothing };
    struct Piece
    {
        QTextBlock block;
        int index = 0;     // of the piece within its paragraph
        int start = 0;     // in the paragraph's text
        int end = 0;       // exclusive; the paragraph's length for its last piece
        bool whole = true; // the paragraph is one piece (its own block layout)
    };

    void sync() const;
    bool mayHoldObjects(int from, int charsAdded) const;
    void rebuild();
    void invalidateAll();
    int pieceCountFor(int textLength) const;
    double estimate(int pieceLength, bool whole) const;
    void updateMetrics();
    std::size_t blockOfPiece(std::size_t piece) const;
    Piece pieceAt(std::size_t piece) const;
    std::size_t pieceOfPosition(const QTextBlock &block, int offsetInBlock) const;
    static int pieceBoundary(const QTextBlock &block, int index, int textLength);

    // Lays the piece out unless it holds a layout; returns its layout.
    QTextLayout *ensureLaidOut(std::size_t piece, Keep keep);
    double layOutLines(QTextLayout *layout, const QTextBlock &block, bool firstPiece, bool lastPiece, bool forceWrap);
    void absorb(std::size_t piece, double delta, Keep keep);
    void drop(std::size_t piece);
    void dropFarLayouts(std::size_t firstKept, std::size_t lastKept);
    void drawPiece(QPainter *painter, const PaintContext &context, std::size_t piece);
    void drawListMarker(QPainter *painter, const PaintContext &context, const QTextBlock &block, QTextLayout *layout,
                        const QPointF &origin, const QTextCharFormat *selectionFormat) const;
    double pieceTop(std::size_t piece) const { return m_margin + m_heights.top(piece); }
    // Where a piece's lines start: below the space between paragraphs.
    double originY(std::size_t piece, const Piece &part) const;
    static double gapBefore(const QTextBlock &block);
    void reportSizeLater();
    void reportSizeNow();
    int hitTestImpl(const QPointF &point, Qt::HitTestAccuracy accuracy);

    // Block number -> its first piece; one more entry for the end.
    std::vector<int> m_firstPiece;
    std::vector<std::uint8_t> m_state;
    HeightIndex m_heights;
    // The layouts of long paragraphs' pieces (a whole paragraph uses the
    // layout the text document keeps for it).
    std::unordered_map<std::size_t, std::unique_ptr<QTextLayout>> m_pieceLayouts;
    int m_blockCount = 0;
    int m_longParagraphs = 0;
    int m_layoutCount = 0;
    bool m_dirty = true;
    quint64 m_heightChanges = 0; // measurements that changed a piece's height
    double m_margin = 0;
    double m_pageWidth = 0;
    bool m_wrap = true;
    double m_lineHeight = 16;
    double m_charWidth = 7;
    double m_widest = 0;
    int m_cursorWidth = 1;
    QSizeF m_reportedSize;
    QTimer m_sizeReport;
    std::function<int()> m_caret;
};
