#pragma once

#include <QColor>
#include <QString>

#include <vector>

// What the RTF parser hands the document builder, in document order. Only
// plain values cross: the builder makes the Qt formats, on the document's
// thread, so the parser may run on another one.

// A run's character formatting. The parser numbers each one it hands over
// (RtfBatch::newStyles); pieces refer to them by number.
struct RtfCharStyle
{
    QString family;   // empty: the document's default font
    int charset = -1; // \fcharset; -1: none given
    bool fixedPitch = false;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor foreground; // invalid: automatic
    QColor background; // invalid: none
};

enum class RtfListKind : quint8 { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

struct RtfParagraphFormat
{
    int align = 0;                                        // 0 left, 1 centre, 2 right, 3 justified
    int firstIndent = 0, leftIndent = 0, rightIndent = 0; // twips
    RtfListKind list = RtfListKind::None;
    int level = 0;
    // Paragraphs of one key join one list. The older \pn form's lists have
    // negative keys and run over consecutive paragraphs only.
    qint64 listKey = 0;

    bool operator==(const RtfParagraphFormat &) const = default;
};

struct RtfPiece
{
    enum class Kind : quint8 {
        Text,      // textFrom/textLength of the batch's text, in charStyle
        Block,     // a paragraph starts: its format so far, charStyle for its mark
        Paragraph, // the paragraph ends with this format; charStyle marks it when empty
        End,       // the stream ends: paragraph and charStyle for the last paragraph
    };

    Kind kind = Kind::Text;
    bool blockHasText = false;   // Paragraph, End: the paragraph holds text
    bool blocksInserted = false; // End: some Block came before
    bool breakPending = false;   // End: the last paragraph was ended by \par
    int charStyle = 0;
    qsizetype textFrom = 0;
    qsizetype textLength = 0;
    RtfParagraphFormat paragraph;
};

struct RtfBatch
{
    // Text runs share one buffer so that a batch costs a few allocations.
    QString text;
    // Styles numbered from where the previous batch's ended.
    std::vector<RtfCharStyle> newStyles;
    std::vector<RtfPiece> pieces;
};
