#include "documents/rtf/RtfWriter.h"

#include "config/ProductInfo.h"
#include "documents/rtf/RtfCodePage.h"
#include "documents/rtf/RtfFormat.h"

#include <QBrush>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

namespace {

enum class ListKind : quint8 { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

ListKind listKind(const QTextList *list)
{
    if (!list)
        return ListKind::None;
    switch (list->format().style()) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare:
        return ListKind::Bullet;
    case QTextListFormat::ListDecimal:
        return ListKind::Decimal;
    case QTextListFormat::ListLowerAlpha:
        return ListKind::LowerAlpha;
    case QTextListFormat::ListUpperAlpha:
        return ListKind::UpperAlpha;
    case QTextListFormat::ListLowerRoman:
        return ListKind::LowerRoman;
    case QTextListFormat::ListUpperRoman:
        return ListKind::UpperRoman;
    default:
        return ListKind::None;
    }
}

struct RunProps
{
    int font = -1;
    int halfPoints = -1;
    int color = 0;     // colour-table index; 0: automatic
    int highlight = 0; // 0: none
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

struct ParaProps
{
    int align = 0;                                        // 0 left, 1 centre, 2 right, 3 justified
    int firstIndent = 0, leftIndent = 0, rightIndent = 0; // twips
    ListKind list = ListKind::None;

    bool operator==(const ParaProps &) const = default;
};

struct FontEntry
{
    QString family;
    int charset = RtfDefaultCharset;
    bool fixedPitch = false;
    const RtfCodePage *codePage = nullptr;
};

// A control word ends at the first character that cannot continue it; only
// these need the space that RTF allows as its delimiter.
bool continuesWord(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' || c == u'-';
}

// The run properties of plain text's one character format, kept apart from
// a document's format indexes.
constexpr int kPlainFormatIndex = -1;

int toTwips(qreal pixels)
{
    return std::clamp(qRound(pixels * RtfTwipsPerPixel), -31680, 31680);
}

class Writer
{
public:
    Writer(const QTextDocument &doc, bool terminateLast);
    QByteArray write();
    // The paragraphs a new text document of this default font would hold
    // after inserting a text, instead of the document's: each piece of the
    // text in turn, then the end.
    void plainTextPiece(QStringView piece);
    void endPlainText();
    // Up to `count` more paragraphs; true once every paragraph is written.
    bool writeBlocks(int count);
    // The header and the paragraphs written so far: the whole file.
    QByteArray finish();
    // The same in two parts, the header returned and the rest in `body`.
    QByteArray finishInParts(QByteArray &body);
    // plainText of the pieces `nextPiece` gives and finish handed to `put`
    // in pieces of about `pieceSize` bytes, the header first.
    void streamPlainText(const std::function<bool(QString &)> &nextPiece, const ByteSink &put, qsizetype pieceSize);

private:
    // The font and colour tables as they stand, the document's text kept.
    QByteArray header();
    // What is written so far goes to the sink once it fills a piece, or
    // always when `whatever` (the header first, once).
    void handOver(bool whatever);
    void paragraph(const QTextBlock &block, bool last);
    // `\pard` and the paragraph's properties when they differ from the
    // previous paragraph's; the list marker of a list item.
    void paragraphStart(const QTextBlockFormat &bf, const QTextList *list, const QTextBlock &block);
    void paragraphEnd(bool last);
    // A plain paragraph begun when it is not yet: the default block format
    // and one run of the default character format, as in a new document.
    void openPlainParagraph();
    void listMarker(const QTextBlock &block, const QTextList *list, ListKind kind, bool withPn);
    void applyProps(const RunProps &p);
    const RunProps &propsFor(const QTextFormat &format, int formatIndex);
    int fontIndex(const QString &family, int charset, bool fixedPitch);
    int colorIndex(const QColor &color);
    void text(QStringView s, const RtfCodePage &cp);
    void textSlice(QStringView s, const RtfCodePage &cp);
    void character(QStringView s, qsizetype &i, const RtfCodePage &cp);

    void word(const char *w);
    void word(const char *w, int value);
    void number(int value);
    void literal(const char *s, qsizetype n);
    void hexByte(uchar b);
    void unicode(char16_t ch);
    void openGroup();
    void closeGroup();

    const QTextDocument &m_doc;
    bool m_terminateLast;
    QByteArray m_out;
    bool m_needDelimiter = false;

    RtfCodePages m_pages;
    std::vector<FontEntry> m_fonts;
    QHash<QString, int> m_fontIndex;
    int m_symbolFont = -1;
    std::vector<QRgb> m_colors;
    QHash<QRgb, int> m_colorIndex;
    QHash<int, RunProps> m_propsCache;

    QString m_defaultFamily;
    qreal m_defaultPointSize = 12;
    RunProps m_current;
    ParaProps m_para;
    bool m_firstParagraph = true;
    QTextBlock m_next;
    bool m_plainOpen = false;
    bool m_afterCr = false; // the last piece ended with CR: an LF next is its pair

    const ByteSink *m_sink = nullptr;
    qsizetype m_pieceSize = 0;
    bool m_headerSent = false;
    bool m_sinkFailed = false;
};

Writer::Writer(const QTextDocument &doc, bool terminateLast) : m_doc(doc), m_terminateLast(terminateLast)
{
    const QFont font = doc.defaultFont();
    m_defaultFamily = font.family();
    if (font.pointSizeF() > 0)
        m_defaultPointSize = font.pointSizeF();
    // \deff0 is the document's own font.
    fontIndex(m_defaultFamily, RtfDefaultCharset, false);
    m_out.reserve(qsizetype(m_doc.characterCount()) * 2 + 256);
    m_next = m_doc.begin();
}

QByteArray Writer::write()
{
    writeBlocks(std::numeric_limits<int>::max());
    return finish();
}

bool Writer::writeBlocks(int count)
{
    for (; m_next.isValid() && count > 0; --count) {
        const QTextBlock block = m_next;
        m_next = block.next();
        paragraph(block, !m_next.isValid());
    }
    return !m_next.isValid();
}

QByteArray Writer::finish()
{
    QByteArray body;
    const QByteArray head = finishInParts(body);
    // The body is the bulk: the small head goes in front of it, within the
    // body's spare room when it has some, rather than copying the body.
    body.prepend(head);
    return body;
}

QByteArray Writer::finishInParts(QByteArray &body)
{
    body.swap(m_out);
    body += "}\r\n";
    m_needDelimiter = false;
    return header();
}

QByteArray Writer::header()
{
    QByteArray written;
    written.swap(m_out);
    const bool needDelimiter = std::exchange(m_needDelimiter, false);
    m_out.reserve(1024);
    m_out += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl";
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        const FontEntry &f = m_fonts[i];
        openGroup();
        word("f", int(i));
        if (f.fixedPitch) {
            word("fmodern");
            word("fprq", 1);
        } else {
            word("fnil");
        }
        word("fcharset", f.charset);
        // Not text(): that may hand pieces to the sink, and this is the header.
        textSlice(f.family, *f.codePage);
        literal(";", 1);
        closeGroup();
    }
    m_out += "}";
    if (!m_colors.empty()) {
        m_out += "\r\n{\\colortbl ;";
        for (QRgb rgb : m_colors) {
            word("red", qRed(rgb));
            word("green", qGreen(rgb));
            word("blue", qBlue(rgb));
            m_out += ';';
        }
        m_out += '}';
    }
    m_out += "\r\n{\\*\\generator Lettrix " LETTRIX_VERSION_TEXT ";}\\viewkind4\\uc1";
    QByteArray head = std::exchange(m_out, std::move(written));
    m_needDelimiter = needDelimiter;
    return head;
}

void Writer::streamPlainText(const std::function<bool(QString &)> &nextPiece, const ByteSink &put, qsizetype pieceSize)
{
    m_sink = &put;
    m_pieceSize = pieceSize;
    m_out.reserve(pieceSize + 1024);
    QString piece;
    while (!m_sinkFailed && nextPiece(piece))
        plainTextPiece(piece);
    endPlainText();
    m_out += "}\r\n";
    handOver(true);
    m_sink = nullptr;
}

void Writer::handOver(bool whatever)
{
    if (!m_sink || m_sinkFailed || (!whatever && m_out.size() < m_pieceSize))
        return;
    if (!m_headerSent) {
        m_headerSent = true;
        if (!(*m_sink)(header())) {
            m_sinkFailed = true;
            return;
        }
    }
    if (!(*m_sink)(m_out))
        m_sinkFailed = true;
    m_out.resize(0); // the room stays for the next piece
}

void Writer::paragraph(const QTextBlock &block, bool last)
{
    paragraphStart(block.blockFormat(), block.textList(), block);
    bool empty = true;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const RunProps &props = propsFor(fragment.charFormat(), fragment.charFormatIndex());
        applyProps(props);
        text(fragment.text(), *m_fonts[size_t(props.font)].codePage);
        empty = false;
    }
    if (empty)
        applyProps(propsFor(block.charFormat(), block.charFormatIndex()));
    paragraphEnd(last);
}

void Writer::openPlainParagraph()
{
    if (m_plainOpen)
        return;
    m_plainOpen = true;
    paragraphStart(QTextBlockFormat(), nullptr, QTextBlock());
    applyProps(propsFor(QTextCharFormat(), kPlainFormatIndex));
}

void Writer::plainTextPiece(QStringView text)
{
    // The font and colour tables are complete once a paragraph is open
    // (every one has the same format), so a sink may take pieces from then on.
    const RtfCodePage &cp = *m_fonts[size_t(propsFor(QTextCharFormat(), kPlainFormatIndex).font)].codePage;
    auto write = [&](QStringView line) {
        if (line.isEmpty())
            return;
        openPlainParagraph();
        this->text(line, cp);
    };
    qsizetype start = 0;
    if (m_afterCr && !text.isEmpty()) {
        m_afterCr = false;
        if (text[0] == u'\n')
            start = 1;
    }
    // Split where QTextCursor::insertText starts a new paragraph.
    for (qsizetype i = start; i < text.size() && !m_sinkFailed; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator && c != QChar(0xFDD0) && c != QChar(0xFDD1))
            continue;
        write(text.sliced(start, i - start));
        openPlainParagraph();
        paragraphEnd(false);
        m_plainOpen = false;
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            else if (i + 1 == text.size())
                m_afterCr = true;
        }
        start = i + 1;
        handOver(false);
    }
    if (!m_sinkFailed && start < text.size())
        write(text.sliced(start));
}

void Writer::endPlainText()
{
    if (m_sinkFailed)
        return;
    openPlainParagraph();
    paragraphEnd(true);
    m_plainOpen = false;
}

void Writer::paragraphStart(const QTextBlockFormat &bf, const QTextList *list, const QTextBlock &block)
{
    ParaProps para;
    const Qt::Alignment h = bf.alignment() & Qt::AlignHorizontal_Mask;
    para.align = (h & Qt::AlignJustify) ? 3 : (h & Qt::AlignHCenter) ? 1 : (h & Qt::AlignRight) ? 2 : 0;
    para.firstIndent = toTwips(bf.textIndent());
    // Qt's own indent steps count as left margin: rich edit has only one.
    para.leftIndent = toTwips(bf.leftMargin() + bf.indent() * m_doc.indentWidth());
    para.rightIndent = toTwips(bf.rightMargin());
    para.list = listKind(list);

    const bool restate = m_firstParagraph || !(para == m_para);
    m_firstParagraph = false;
    m_para = para;
    if (restate)
        word("pard");
    if (para.list != ListKind::None)
        listMarker(block, list, para.list, restate);
    if (restate) {
        if (para.firstIndent)
            word("fi", para.firstIndent);
        if (para.leftIndent)
            word("li", para.leftIndent);
        if (para.rightIndent)
            word("ri", para.rightIndent);
        static const char *const kAlign[] = {nullptr, "qc", "qr", "qj"};
        if (para.align)
            word(kAlign[para.align]);
    }
}

void Writer::paragraphEnd(bool last)
{
    if (!last || m_terminateLast) {
        word("par");
        m_out += "\r\n";
        m_needDelimiter = false;
    }
}

void Writer::listMarker(const QTextBlock &block, const QTextList *list, ListKind kind, bool withPn)
{
    if (kind == ListKind::Bullet) {
        if (m_symbolFont < 0)
            m_symbolFont = fontIndex(QStringLiteral("Symbol"), 2, false);
        openGroup();
        word("pntext");
        word("f", m_symbolFont);
        hexByte(0xB7);
        word("tab");
        closeGroup();
        if (withPn) {
            openGroup();
            word("*");
            word("pn");
            word("pnlvlblt");
            word("pnf", m_symbolFont);
            word("pnindent", 0);
            openGroup();
            word("pntxtb");
            hexByte(0xB7);
            closeGroup();
            closeGroup();
        }
        return;
    }
    openGroup();
    word("pntext");
    word("f", 0);
    const QString number = list->itemText(block);
    text(number, *m_fonts[0].codePage);
    word("tab");
    closeGroup();
    if (withPn) {
        openGroup();
        word("*");
        word("pn");
        word("pnlvlbody");
        word("pnf", 0);
        word("pnindent", 0);
        word("pnstart", 1);
        switch (kind) {
        case ListKind::LowerAlpha:
            word("pnlcltr");
            break;
        case ListKind::UpperAlpha:
            word("pnucltr");
            break;
        case ListKind::LowerRoman:
            word("pnlcrm");
            break;
        case ListKind::UpperRoman:
            word("pnucrm");
            break;
        default:
            word("pndec");
            break;
        }
        openGroup();
        word("pntxta");
        literal(".", 1);
        closeGroup();
        closeGroup();
    }
}

const RunProps &Writer::propsFor(const QTextFormat &format, int formatIndex)
{
    auto it = m_propsCache.constFind(formatIndex);
    if (it != m_propsCache.constEnd())
        return *it;
    const QTextCharFormat f = format.toCharFormat();
    RunProps p;
    QString family = f.fontFamilies().toStringList().value(0);
    if (family.isEmpty())
        family = m_defaultFamily;
    const int charset =
        f.hasProperty(RtfCharsetProperty) ? std::clamp(f.intProperty(RtfCharsetProperty), 0, 255) : RtfDefaultCharset;
    p.font = fontIndex(family, charset, f.fontFixedPitch());

    qreal points = m_defaultPointSize;
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        points = f.fontPointSize();
    else if (f.hasProperty(QTextFormat::FontPixelSize) && f.intProperty(QTextFormat::FontPixelSize) > 0)
        points = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
    p.halfPoints = std::clamp(qRound(points * 2), 2, 3276);
    p.bold = f.fontWeight() >= QFont::DemiBold;
    p.italic = f.fontItalic();
    p.underline = f.fontUnderline();
    p.strike = f.fontStrikeOut();
    const QBrush fg = f.foreground();
    if (fg.style() != Qt::NoBrush)
        p.color = colorIndex(fg.color());
    const QBrush bg = f.background();
    if (bg.style() != Qt::NoBrush)
        p.highlight = colorIndex(bg.color());
    return *m_propsCache.insert(formatIndex, p);
}

int Writer::fontIndex(const QString &family, int charset, bool fixedPitch)
{
    QString key = family;
    key += QChar(0x1F);
    key += QString::number(charset);
    key += fixedPitch ? u'm' : u'v';
    auto it = m_fontIndex.constFind(key);
    if (it != m_fontIndex.constEnd())
        return *it;
    FontEntry entry;
    entry.family = family;
    entry.charset = charset;
    entry.fixedPitch = fixedPitch;
    int page = RtfCodePage::forCharset(charset);
    if (page == 0)
        page = 1251; // DEFAULT_CHARSET follows \ansicpg1251
    entry.codePage = &m_pages.get(page);
    m_fonts.push_back(entry);
    const int index = int(m_fonts.size() - 1);
    m_fontIndex.insert(key, index);
    return index;
}

int Writer::colorIndex(const QColor &color)
{
    const QRgb rgb = color.rgb() | 0xFF000000u;
    auto it = m_colorIndex.constFind(rgb);
    if (it != m_colorIndex.constEnd())
        return *it;
    m_colors.push_back(rgb);
    const int index = int(m_colors.size()); // entry 0 is "automatic"
    m_colorIndex.insert(rgb, index);
    return index;
}

void Writer::applyProps(const RunProps &p)
{
    if (p.font != m_current.font)
        word("f", p.font);
    if (p.halfPoints != m_current.halfPoints)
        word("fs", p.halfPoints);
    if (p.bold != m_current.bold)
        word(p.bold ? "b" : "b0");
    if (p.italic != m_current.italic)
        word(p.italic ? "i" : "i0");
    if (p.underline != m_current.underline)
        word(p.underline ? "ul" : "ulnone");
    if (p.strike != m_current.strike)
        word(p.strike ? "strike" : "strike0");
    if (p.color != m_current.color)
        word("cf", p.color);
    if (p.highlight != m_current.highlight)
        word("highlight", p.highlight);
    m_current = p;
}

void Writer::text(QStringView s, const RtfCodePage &cp)
{
    // In slices, so that a line of many megabytes goes to a sink in pieces
    // too; a slice never ends between the two halves of a surrogate pair.
    constexpr qsizetype kSlice = 1 << 15;
    for (qsizetype from = 0; from < s.size() && !m_sinkFailed;) {
        qsizetype length = qMin(kSlice, s.size() - from);
        if (from + length < s.size() && QChar::isHighSurrogate(s[from + length - 1].unicode()))
            ++length;
        textSlice(s.sliced(from, length), cp);
        from += length;
        handOver(false);
    }
}

void Writer::textSlice(QStringView s, const RtfCodePage &cp)
{
    static const char kHex[] = "0123456789abcdef";
    const qsizetype n = s.size();
    const char16_t *d = s.utf16();
    for (qsizetype i = 0; i < n;) {
        // Plain ASCII and the code page's own letters, the bulk of any text,
        // written straight into room made for their longest form ("\'hh").
        const qsizetype start = m_out.size();
        m_out.resize(start + (n - i) * 4);
        char *const begin = m_out.data() + start;
        char *out = begin;
        for (; i < n; ++i) {
            const char16_t c = d[i];
            if (c < 0x80) {
                if (c < 0x20 || c == u'\\' || c == u'{' || c == u'}')
                    break;
                if (m_needDelimiter && continuesWord(c))
                    *out++ = ' ';
                *out++ = char(c);
            } else if (const uchar b = cp.fromUnicode(c)) {
                *out++ = '\\';
                *out++ = '\'';
                *out++ = kHex[b >> 4];
                *out++ = kHex[b & 0xF];
            } else {
                break;
            }
            m_needDelimiter = false;
        }
        m_out.resize(start + (out - begin));
        if (i < n)
            character(s, i, cp);
    }
}

// The character at `i` that needs more than itself or "\'hh"; `i` moves past it.
void Writer::character(QStringView s, qsizetype &i, const RtfCodePage &cp)
{
    const char16_t *d = s.utf16();
    const char16_t c = d[i++];
    if (c == u'\\' || c == u'{' || c == u'}') {
        m_out += '\\';
        m_out += char(c);
        m_needDelimiter = false;
    } else if (c == u'\t') {
        word("tab");
    } else if (c < 0x20) {
        // Not \'hh: some code pages swap control bytes (0x1A, 0x1C).
        if (c != 0)
            unicode(c);
    } else if (c == u'\u2028') {
        word("line");
    } else if (c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1' || c == u'\uFFFC') {
        // Block, frame and object marks of QTextDocument are structure,
        // not text.
    } else if (QChar::isHighSurrogate(c) && i < s.size() && QChar::isLowSurrogate(d[i])) {
        unicode(c);
        unicode(d[i++]);
    } else if (QChar::isSurrogate(c)) {
        unicode(u'\uFFFD');
    } else if (const uchar b = cp.fromUnicode(c)) {
        hexByte(b);
    } else {
        unicode(c);
    }
}

void Writer::word(const char *w)
{
    m_out += '\\';
    m_out += w;
    m_needDelimiter = true;
}

void Writer::word(const char *w, int value)
{
    m_out += '\\';
    m_out += w;
    number(value);
    m_needDelimiter = true;
}

void Writer::number(int value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr - buffer);
}

void Writer::literal(const char *s, qsizetype n)
{
    if (m_needDelimiter && n > 0 && continuesWord(uchar(s[0])))
        m_out += ' ';
    m_out.append(s, n);
    m_needDelimiter = false;
}

void Writer::hexByte(uchar b)
{
    static const char kHex[] = "0123456789abcdef";
    const char escape[4] = {'\\', '\'', kHex[b >> 4], kHex[b & 0xF]};
    m_out.append(escape, 4);
    m_needDelimiter = false;
}

void Writer::unicode(char16_t ch)
{
    // RTF's \u takes a signed 16-bit number; '?' is the fallback for readers
    // that know no \u (\uc1).
    m_out += "\\u";
    number(ch > 0x7FFF ? int(ch) - 0x10000 : int(ch));
    m_out += '?';
    m_needDelimiter = false;
}

void Writer::openGroup()
{
    m_out += '{';
    m_needDelimiter = false;
}

void Writer::closeGroup()
{
    m_out += '}';
    m_needDelimiter = false;
}

} // namespace

QByteArray writeRtf(const QTextDocument &doc)
{
    return Writer(doc, true).write();
}

void writePlainTextRtf(const std::function<bool(QString &)> &nextPiece, const QFont &font, const ByteSink &put,
                       qsizetype pieceSize)
{
    // The empty document only gives the writer its default font.
    QTextDocument fontOnly;
    fontOnly.setDefaultFont(font);
    Writer(fontOnly, true).streamPlainText(nextPiece, put, pieceSize);
}

QByteArray writeRtfSelection(const QTextCursor &cursor)
{
    QTextDocument fragment;
    if (const QTextDocument *source = cursor.document())
        fragment.setDefaultFont(source->defaultFont());
    if (cursor.hasSelection()) {
        QTextCursor insert(&fragment);
        insert.insertFragment(cursor.selection());
    }
    return Writer(fragment, false).write();
}

struct RtfStepWriter::Impl : Writer
{
    using Writer::Writer;
};

RtfStepWriter::RtfStepWriter(const QTextDocument &doc) : m_impl(std::make_unique<Impl>(doc, true))
{
}

RtfStepWriter::~RtfStepWriter() = default;

bool RtfStepWriter::writeBlocks(int count)
{
    return m_impl->writeBlocks(count);
}

QByteArray RtfStepWriter::finishInParts(QByteArray &body)
{
    return m_impl->finishInParts(body);
}
