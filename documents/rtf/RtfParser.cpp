#include "documents/rtf/RtfParser.h"

#include "documents/rtf/RtfCodePage.h"
#include "documents/rtf/RtfKeywords.h"

#include <QColor>
#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Deeper groups are folded into the group at this depth: real documents stay
// far below it, and the group stack must not grow with hostile input.
constexpr int kMaxGroupDepth = 256;
// Word's own limit for indents (22 inches); larger values are damage.
constexpr int kMaxTwips = 31680;
// 24 half-points, i.e. 12 points; also what \fs falls back to without a positive parameter.
constexpr int kDefaultHalfPoints = 24;
// Caps the characters gathered for one font or alternate font name.
constexpr qsizetype kMaxNameLength = 256;
// Caps the levels kept per list definition; \ilvl is clamped to 0 through 8 to match.
constexpr int kMaxListLevels = 9;
// A batch goes to the builder once its text or its pieces reach these sizes.
constexpr qsizetype kBatchChars = 64 * 1024;
constexpr size_t kBatchPieces = 2048;

using Kw = RtfKw;
using ListKind = RtfListKind;

// Bytes that can be copied to the text as they are: printable ASCII except the
// three bytes RTF reserves. Line ends in RTF source are not text.
constexpr std::array<bool, 256> kPlainByte = [] {
    // Bytes 0x20 through 0x7F are plain except the backslash and the two braces.
    std::array<bool, 256> t{};
    for (int b = 0x20; b < 0x80; ++b)
        t[b] = b != '\\' && b != '{' && b != '}';
    return t;
}();

// The only bytes that end a run of skipped data in text().
constexpr std::array<bool, 256> kStructureByte = [] {
    std::array<bool, 256> t{};
    t['\\'] = t['{'] = t['}'] = true;
    return t;
}();

// ASCII letters only, so a control word's name ends at the first digit, hyphen, space or other
// byte.
bool isLetter(uchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(uchar c)
{
    return c >= '0' && c <= '9';
}

// Non-hex bytes map to -1, so fastEscape() can reject either digit with one sign test on high |
// low.
constexpr std::array<qint8, 256> kHexValue = [] {
    std::array<qint8, 256> t{};
    t.fill(-1);
    for (int d = 0; d < 10; ++d)
        t['0' + d] = qint8(d);
    for (int d = 0; d < 6; ++d)
        t['a' + d] = t['A' + d] = qint8(10 + d);
    return t;
}();

int hexValue(uchar c)
{
    return kHexValue[c];
}

// What the current group's text and words feed; Skip drops both.
enum class Dest : quint8 {
    Text,
    Skip,
    FontTable,
    FontAltName,
    ColorTable,
    ListTable,
    List,
    ListLevel,
    ListOverrideTable,
    ListOverride,
    Pn,
};

// Kept per group, so a closing brace restores the enclosing formatting; equality decides where one
// run ends.
struct CharProps
{
    int font = -1; // \f number; -1: the document's default
    int halfPoints = kDefaultHalfPoints;
    int color = -1; // colour-table index; -1: automatic
    // Colour-table index of the background; 0 means none, since charStyle() only takes values
    // above 0.
    int highlight = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;

    bool operator==(const CharProps &) const = default;
};

// hidden is left out of the hash; equal properties still hash equal, so this only affects bucket
// sharing.
size_t qHash(const CharProps &p, size_t seed = 0)
{
    return qHashMulti(seed, p.font, p.halfPoints, p.color, p.highlight,
                      (p.bold ? 1 : 0) | (p.italic ? 2 : 0) | (p.underline ? 4 : 0) | (p.strike ? 8 : 0));
}

// One set for the whole reader, not per group: braces leave it alone and only \pard resets it.
struct ParaProps
{
    int align = 0;                                        // 0 left, 1 centre, 2 right, 3 justified
    int firstIndent = 0, leftIndent = 0, rightIndent = 0; // twips
    // ls is the \ls override number (0 none); ilvl the level within that list.
    int ls = 0;
    int ilvl = 0;
    // Filled in when a \pn group closes.
    ListKind pn = ListKind::None;
};

struct Group
{
    CharProps chr;
    int uc = 1;
    Dest dest = Dest::Text;
};

struct FontDef
{
    QString family;
    int charset = -1;
    // 0 means codePage() derives the page from charset, then from the document's ANSI page.
    int codePage = 0;
    bool fixedPitch = false;
};

struct ListDef
{
    int id = 0;
    std::vector<int> levels; // \levelnfc of each level
};

int clampParam(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

// Trims, then removes at most one script suffix, and only when something is left: "Arial CYR"
// becomes "Arial".
QString cleanFontName(QString name)
{
    name = name.trimmed();
    // Windows names its per-script aliases of a font "Arial CYR", "Times New
    // Roman Greek"...; only the base family exists here, and the charset
    // already says the script.
    static const char *const kScriptSuffixes[] = {" CYR", " CE", " Greek", " Baltic", " TUR"};
    for (const char *suffix : kScriptSuffixes) {
        const QLatin1StringView s(suffix);
        if (name.size() > s.size() && name.endsWith(s, Qt::CaseInsensitive)) {
            name.chop(s.size());
            break;
        }
    }
    return name;
}

// Unlisted values, 0 among them, give Decimal; 255 gives no list.
ListKind kindForNfc(int nfc)
{
    switch (nfc) {
    case 1:
        return ListKind::UpperRoman;
    case 2:
        return ListKind::LowerRoman;
    case 3:
        return ListKind::UpperAlpha;
    case 4:
        return ListKind::LowerAlpha;
    case 23:
        return ListKind::Bullet;
    case 255:
        return ListKind::None;
    default:
        return ListKind::Decimal;
    }
}

// Single-use: it keeps pointers to the input bytes and a reference to the sink, so both must
// outlive run().
class Reader
{
public:
    Reader(QByteArrayView rtf, const RtfSink &sink)
        : m_s(reinterpret_cast<const uchar *>(rtf.data())), m_n(rtf.size()), m_sink(sink)
    {
    }

    void run();

private:
    // Tokens.
    void openGroup();
    void closeGroup();
    void escape();
    void text();
    bool fastTextAllowed();
    char16_t fastEscape(qsizetype at) const;
    void fastText();
    void skipFallback();
    // name points into the input; param is already clamped to the int range.
    struct Word
    {
        std::string_view name;
        bool hasParam = false;
        int param = 0;
    };
    Word readWord();
    void controlWord(const Word &w);
    void destination(Kw kw, Dest context);
    void textWord(const RtfKeyword &k, const Word &w);
    void fontWord(Kw kw, const Word &w);
    void listWord(Kw kw, const Word &w);
    void pnWord(Kw kw);
    void skipBinary(const Word &w);

    // Characters.
    void putChar(char16_t ch);
    void putByte(uchar byte);
    void deliver(char16_t ch);
    void appendText(char16_t ch);
    void appendAscii(qsizetype from, qsizetype to);
    void flushBytes();
    void dropLoneSurrogate();
    const RtfCodePage &codePage();

    // Tables.
    void commitFontName(int font);
    void commitColor();
    void tablesChanged();

    // Hand-over to the builder.
    void beforeText();
    qsizetype runLength() const { return m_batch.text.size() - m_runStart; }
    void flushRun();
    void openBlock();
    void endParagraph();
    RtfPiece &addPiece(RtfPiece::Kind kind);
    RtfParagraphFormat paragraphFormat() const;
    int charStyle(const CharProps &props);
    void handOver();
    void finish();

    // Every caller runs after at least one group is open.
    Group &top() { return m_stack.back(); }

    const uchar *m_s;
    qsizetype m_n;
    qsizetype m_pos = 0;
    const RtfSink &m_sink;

    std::vector<Group> m_stack;
    // Groups opened beyond kMaxGroupDepth are only counted, so their closing braces are matched
    // without popping.
    int m_overflowDepth = 0;
    bool m_done = false;
    // Set by \* and cleared by the next token; m_starContext keeps the destination the group had
    // before \* set it to Skip.
    bool m_starPending = false;
    Dest m_starContext = Dest::Text;
    int m_ucSkip = 0;
    // A high surrogate held until the next character shows whether it completes a pair.
    char16_t m_highSurrogate = 0;

    int m_ansiCodePage = 1252;
    // Once \ansicpg is seen, later \ansi, \mac, \pc and \pca leave the page alone.
    bool m_ansiCodePageSet = false;
    int m_defaultFont = -1;
    RtfCodePages m_pages;
    const RtfCodePage *m_cp = nullptr; // the page of m_cpFont, kept while the tables stay
    int m_cpFont = std::numeric_limits<int>::min();
    const RtfCodePage *m_fastPage = nullptr; // the page m_fastEscapes was built for
    std::array<char16_t, 256> m_fastEscapes{};
    // Bumped by tablesChanged(); m_cpStamp and m_stylesStamp are compared with it to drop cached
    // results.
    int m_tablesStamp = 0;
    int m_cpStamp = -1;
    QByteArray m_bytes; // double-byte text waiting for its trail byte
    // The page the pending bytes will be decoded with.
    const RtfCodePage *m_bytesCp = nullptr;

    QHash<int, FontDef> m_fonts;
    QString m_fontName;
    QString m_fontAltName;
    std::vector<QColor> m_colors; // invalid: automatic
    // Components of the colour-table entry being read; m_colorHasValue tells an empty entry from
    // black.
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorHasValue = false;

    std::vector<ListDef> m_listDefs;
    QHash<int, int> m_listById;
    QHash<int, int> m_listOverrides; // \ls -> \listid
    // The \ls and \listid of the \listoverride being read, stored when its group closes.
    int m_overrideLs = 0, m_overrideListId = 0;
    int m_pnLevel = 0; // 0 none, 1 bullet, 2 numbered, 3 continuation
    ListKind m_pnNumbering = ListKind::None;

    ParaProps m_para;

    // The run being read is the tail of the batch's text from m_runStart.
    RtfBatch m_batch;
    qsizetype m_runStart = 0;
    CharProps m_runProps;
    int m_runStyle = 0;
    bool m_runStyleValid = false;
    // Set whenever group properties may have changed; beforeText() then compares them with the
    // run's.
    bool m_formatDirty = true;
    QHash<CharProps, int> m_styles; // those handed over under the current tables
    int m_stylesStamp = 0;
    // Never reset, so style numbers stay unique across batches even when m_styles is cleared.
    int m_nextStyle = 0;
    // Set when a paragraph ends; the Block piece opens only once more text or another paragraph
    // follows.
    bool m_pendingBlock = false;
    // Tabs from \cell, written before the next text and dropped at a paragraph end, so "a\cell
    // b\cell \row" gives "a\tb".
    int m_pendingTabs = 0;
    // Whether any Text piece has been flushed since the current block opened.
    bool m_blockHasText = false;
    bool m_blocksInserted = false;
};

void Reader::run()
{
    m_stack.reserve(64);

    while (m_pos < m_n && !m_done) {
        const uchar c = m_s[m_pos];
        if (m_ucSkip > 0 && c != '{' && c != '}') {
            skipFallback();
            continue;
        }
        switch (c) {
        case '{':
            ++m_pos;
            openGroup();
            break;
        case '}':
            ++m_pos;
            closeGroup();
            break;
        case '\\':
            ++m_pos;
            escape();
            break;
        // Raw line ends in the source are formatting of the file, not text.
        case '\r':
        case '\n':
            ++m_pos;
            break;
        default:
            text();
            break;
        }
    }
    // finish() adds the End piece; handOver() then sends the last batch.
    finish();
    handOver();
}

void Reader::openGroup()
{
    // Pending double-byte text is decoded under the group it was read in, before the new group can
    // change the destination.
    flushBytes();
    m_starPending = false;
    m_ucSkip = 0;
    if (m_stack.size() >= size_t(kMaxGroupDepth)) {
        ++m_overflowDepth;
        return;
    }
    const Group inherited = m_stack.empty() ? Group{} : m_stack.back();
    m_stack.push_back(inherited);
}

void Reader::closeGroup()
{
    flushBytes();
    m_starPending = false;
    m_ucSkip = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    // Closing the outermost group, or a '}' before any '{', stops the loop; remaining bytes are
    // never read.
    if (m_stack.size() <= 1) {
        // The document's own group ends it; anything after is not RTF.
        m_done = true;
        return;
    }
    // Copied before popping because the closed group's destination and font decide what to commit.
    const Group popped = m_stack.back();
    m_stack.pop_back();
    const Dest parent = top().dest;
    // Tables commit only when leaving their outermost group (the parent has a different
    // destination), so nested groups inside one entry do not commit twice.
    switch (popped.dest) {
    case Dest::FontTable:
        commitFontName(popped.chr.font);
        break;
    case Dest::FontAltName:
        // Unlike commitFontName(), an alternate name replaces a family that is already set.
        if (parent != Dest::FontAltName) {
            const QString alt = m_fontAltName.trimmed();
            auto it = m_fonts.find(popped.chr.font);
            if (!alt.isEmpty() && it != m_fonts.end()) {
                it->family = alt;
                tablesChanged();
            }
            m_fontAltName.clear();
        }
        break;
    case Dest::ColorTable:
        // An entry whose final ';' is missing is still stored when the table closes.
        if (parent != Dest::ColorTable && m_colorHasValue)
            commitColor();
        break;
    case Dest::ListOverride:
        if (parent != Dest::ListOverride && m_overrideLs > 0)
            m_listOverrides.insert(m_overrideLs, m_overrideListId);
        break;
    case Dest::Pn:
        if (parent != Dest::Pn) {
            // No \pnlvl word leaves level 0: \pndec then gives Decimal, nothing at all gives
            // Bullet; \pnlvlbody without a style gives Decimal; \pnlvlcont clears the list.
            switch (m_pnLevel) {
            case 3:
                m_para.pn = ListKind::None;
                break;
            case 2:
                m_para.pn = m_pnNumbering == ListKind::None ? ListKind::Decimal : m_pnNumbering;
                break;
            case 1:
                m_para.pn = ListKind::Bullet;
                break;
            default:
                m_para.pn = m_pnNumbering == ListKind::None ? ListKind::Bullet : m_pnNumbering;
                break;
            }
        }
        break;
    default:
        break;
    }
    // A closing brace that changes formatting makes the next text compare properties and split the
    // run.
    if (!(popped.chr == top().chr))
        m_formatDirty = true;
}

Reader::Word Reader::readWord()
{
    Word w;
    const qsizetype start = m_pos;
    while (m_pos < m_n && isLetter(m_s[m_pos]))
        ++m_pos;
    w.name = std::string_view(reinterpret_cast<const char *>(m_s + start), size_t(m_pos - start));
    if (m_pos < m_n) {
        bool negative = false;
        qsizetype p = m_pos;
        // A hyphen counts as a sign only when a digit follows; otherwise the word has no
        // parameter.
        if (m_s[p] == '-' && p + 1 < m_n && isDigit(m_s[p + 1])) {
            negative = true;
            ++p;
        }
        if (p < m_n && isDigit(m_s[p])) {
            // Any run of digits is consumed; the value saturates instead of
            // overflowing.
            qint64 value = 0;
            while (p < m_n && isDigit(m_s[p])) {
                // Accumulation stops once the value reaches 2^40, already past int range, so
                // "\fs99999999999999" clamps to INT_MAX and then \fs clamps it to 3276.
                if (value < (qint64(1) << 40))
                    value = value * 10 + (m_s[p] - '0');
                ++p;
            }
            if (negative)
                value = -value;
            w.hasParam = true;
            w.param = int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            m_pos = p;
        }
    }
    // One space after a word is its delimiter and is never text.
    if (m_pos < m_n && m_s[m_pos] == ' ')
        ++m_pos;
    return w;
}

void Reader::escape()
{
    // A backslash as the last byte is ignored.
    if (m_pos >= m_n)
        return;
    const uchar c = m_s[m_pos];
    if (isLetter(c)) {
        const Word w = readWord();
        // Flushed after reading the word but before acting on it, since the word may change the
        // destination or font the bytes decode under.
        flushBytes();
        controlWord(w);
        return;
    }
    if (c == '\'' && fastTextAllowed()) {
        // fastEscape() checks the backslash at m_pos - 1; stepping back lets fastText() read the
        // whole \'hh.
        if (fastEscape(m_pos - 1)) {
            --m_pos;
            fastText();
            return;
        }
    }
    ++m_pos;
    // Up to two hex digits: "\'4" takes one digit and yields byte 4, "\'" with none yields
    // nothing. Bytes are not flushed here, so consecutive \'hh can form one double-byte character.
    if (c == '\'') {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_n) {
            const int h = hexValue(m_s[m_pos]);
            if (h < 0)
                break;
            value = value * 16 + h;
            ++m_pos;
            ++digits;
        }
        m_starPending = false;
        if (digits > 0 && top().dest != Dest::Skip)
            putByte(uchar(value));
        return;
    }
    flushBytes();
    // The group becomes Skip at once; destination() may replace that if the next word names a
    // destination this reader handles.
    if (c == '*') {
        // An ignorable destination: skipped unless the word after it names one
        // this reader knows.
        Group &g = top();
        m_starContext = g.dest;
        g.dest = Dest::Skip;
        m_starPending = true;
        return;
    }
    m_starPending = false;
    switch (c) {
    case '~':
        putChar(u'\u00A0');
        break;
    case '-':
        putChar(u'\u00AD');
        break;
    case '_':
        putChar(u'\u2011');
        break;
    case '{':
    case '}':
    case '\\':
        putChar(c);
        break;
    case '\t':
        putChar(u'\t');
        break;
    // A backslash before a raw line end acts as \par in body text.
    case '\r':
    case '\n':
        if (top().dest == Dest::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void Reader::text()
{
    Group &g = top();
    m_starPending = false;
    // Skipped data jumps straight to the next backslash or brace.
    if (g.dest == Dest::Skip) {
        // Pictures and other skipped data are mostly long hex runs.
        qsizetype p = m_pos + 1;
        while (p < m_n && !kStructureByte[m_s[p]])
            ++p;
        m_pos = p;
        return;
    }
    const uchar c = m_s[m_pos];
    if (g.dest == Dest::Text && kPlainByte[c] && fastTextAllowed()) {
        fastText();
        return;
    }
    // Reached when the fast path is refused (hidden text, pending bytes or surrogate, double-byte
    // page); ASCII is then appended in one piece.
    if (g.dest == Dest::Text && kPlainByte[c]) {
        qsizetype end = m_pos + 1;
        while (end < m_n && kPlainByte[m_s[end]])
            ++end;
        const qsizetype from = m_pos;
        m_pos = end;
        appendAscii(from, end);
        return;
    }
    ++m_pos;
    // Bytes above 0x7F go through the code page; control bytes other than tab are dropped.
    if (c >= 0x80)
        putByte(c);
    else if (c == '\t' || c >= 0x20)
        putChar(c);
    // Other control bytes in the source are not text.
}

// Most of a document's bytes are plain ASCII, \'hh of a single-byte code page
// and source line breaks between them. While nothing else comes, they are
// decoded straight into the run instead of one character at a time.
bool Reader::fastTextAllowed()
{
    // The fast path needs visible body text, nothing pending to decode or pair, and a single-byte
    // page.
    const Group &g = top();
    if (g.dest != Dest::Text || g.chr.hidden || !m_bytes.isEmpty() || m_highSurrogate)
        return false;
    const RtfCodePage &cp = codePage();
    if (cp.isDoubleByte())
        return false;
    // The table is rebuilt only when codePage() returns a different page object.
    if (m_fastPage != &cp) {
        // Control characters, paragraph marks and QTextDocument's own marks
        // take the careful path of deliver(): 0 sends them there.
        for (int b = 0; b < 256; ++b) {
            const char16_t ch = cp.toUnicode(uchar(b));
            // Anything below 0x20 maps to 0 as well, so 0 means both "no character" and "use the
            // careful path".
            const bool ordinary = ch >= 0x20 && ch != u'\u2029' && ch != u'\uFDD0' && ch != u'\uFDD1' &&
                                  ch != u'\uFFFC' && !QChar::isSurrogate(ch);
            m_fastEscapes[b] = ordinary ? ch : 0;
        }
        m_fastPage = &cp;
    }
    return true;
}

// The character of the \'hh at `at` when the fast path may take it; 0 when
// there is none or it needs the careful path.
char16_t Reader::fastEscape(qsizetype at) const
{
    // All four bytes must be in the input: backslash, quote and two hex digits.
    if (at + 3 >= m_n || m_s[at] != '\\' || m_s[at + 1] != '\'')
        return 0;
    const int high = kHexValue[m_s[at + 2]];
    const int low = kHexValue[m_s[at + 3]];
    if ((high | low) < 0)
        return 0;
    // "\'e9" gives high 14 and low 9, so entry 233 of the table built for the current page.
    return m_fastEscapes[(high << 4) | low];
}

// Called with a fast-path token at m_pos (fastTextAllowed() true).
void Reader::fastText()
{
    m_starPending = false;
    // Called once: nothing the loop accepts can change formatting, since it stops at braces and at
    // every other escape.
    beforeText();
    // Written in slices so the run never reserves more than it may need.
    constexpr qsizetype kSlice = 4096;
    while (true) {
        QString &text = m_batch.text;
        const qsizetype base = text.size();
        // The string grows by one slice, then is cut back to what was written.
        text.resize(base + kSlice);
        char16_t *const begin = reinterpret_cast<char16_t *>(text.data()) + base;
        char16_t *out = begin;
        char16_t *const end = begin + kSlice;
        const uchar *const s = m_s;
        const qsizetype n = m_n;
        qsizetype p = m_pos;
        while (out < end && p < n) {
            const uchar c = s[p];
            if (kPlainByte[c]) {
                *out++ = c;
                ++p;
            } else if (c == '\\') {
                // A word in another script is a run of \'hh.
                const qsizetype from = p;
                while (out < end) {
                    const char16_t ch = fastEscape(p);
                    if (!ch)
                        break;
                    *out++ = ch;
                    p += 4;
                }
                // A backslash that is not a fast \'hh ends the slice; run() hands it to escape()
                // next.
                if (p == from)
                    break;
            } else if (c == '\r' || c == '\n') {
                ++p;
            } else {
                // Braces, control bytes and raw bytes above 0x7F go back to run().
                break;
            }
        }
        m_pos = p;
        text.resize(base + (out - begin));
        // A slice that is not full means a stopping token or the input's end; a full one loops to
        // write another.
        if (out < end)
            return;
    }
}

void Reader::skipFallback()
{
    const uchar c = m_s[m_pos];
    // Line ends do not count as fallback characters.
    if (c == '\r' || c == '\n') {
        ++m_pos;
        return;
    }
    --m_ucSkip;
    ++m_pos;
    if (c != '\\' || m_pos >= m_n)
        return;
    const uchar next = m_s[m_pos];
    if (next == '\'') {
        ++m_pos;
        for (int digits = 0; digits < 2 && m_pos < m_n && hexValue(m_s[m_pos]) >= 0; ++digits)
            ++m_pos;
    } else if (isLetter(next)) {
        const Word w = readWord();
        // \bin data inside the fallback is skipped along with it, so it is not read as RTF.
        if (w.name == "bin")
            skipBinary(w);
    } else {
        ++m_pos;
    }
}

void Reader::skipBinary(const Word &w)
{
    // The jump never passes the end of the input.
    if (w.hasParam && w.param > 0)
        m_pos += std::min<qsizetype>(w.param, m_n - m_pos);
}

void Reader::controlWord(const Word &w)
{
    const RtfKeyword *k = findRtfKeyword(w.name);
    Group &g = top();
    const bool starred = m_starPending;
    m_starPending = false;
    if (starred) {
        // After \*, only a destination this reader handles is taken in; any other word leaves the
        // group Skip.
        if (k && isRtfDestination(k->kw))
            destination(k->kw, m_starContext);
        else if (k && k->kw == Kw::Bin)
            skipBinary(w);
        return;
    }
    if (!k)
        return;
    // Inside skipped data only \bin matters, so its bytes are not read as RTF.
    if (g.dest == Dest::Skip) {
        if (k->kw == Kw::Bin)
            skipBinary(w);
        return;
    }
    if (isRtfDestination(k->kw)) {
        // The destination is judged against the current one; destination() skips it in the wrong
        // context.
        destination(k->kw, g.dest);
        return;
    }
    switch (k->kw) {
    case Kw::Bin:
        skipBinary(w);
        return;
    case Kw::U: {
        if (!w.hasParam)
            return;
        int code = w.param;
        if (code < 0)
            code += 0x10000;
        if (code >= 0 && code <= 0xFFFF) {
            putChar(char16_t(code));
        } else if (code > 0xFFFF && code <= 0x10FFFF) {
            putChar(QChar::highSurrogate(char32_t(code)));
            putChar(QChar::lowSurrogate(char32_t(code)));
        } else {
            putChar(u'\uFFFD');
        }
        m_ucSkip = top().uc;
        return;
    }
    case Kw::Uc:
        g.uc = w.hasParam ? clampParam(w.param, 0, 255) : 1;
        return;
    case Kw::Char:
        putChar(k->ch);
        return;
    default:
        break;
    }
    switch (g.dest) {
    case Dest::Text:
        textWord(*k, w);
        break;
    case Dest::FontTable:
        fontWord(k->kw, w);
        break;
    case Dest::ColorTable: {
        // Without a parameter the component is 0.
        const int v = clampParam(w.param, 0, 255);
        if (k->kw == Kw::Red)
            m_red = v;
        else if (k->kw == Kw::Green)
            m_green = v;
        else if (k->kw == Kw::Blue)
            m_blue = v;
        else
            break;
        m_colorHasValue = true;
        break;
    }
    case Dest::List:
    case Dest::ListLevel:
    case Dest::ListOverride:
        listWord(k->kw, w);
        break;
    case Dest::Pn:
        pnWord(k->kw);
        break;
    default:
        break;
    }
}

void Reader::destination(Kw kw, Dest context)
{
    Group &g = top();
    Dest dest = Dest::Skip;
    // Each destination is accepted only under its expected parent, e.g. \list only inside
    // \listtable; in any other context the group is skipped.
    switch (kw) {
    case Kw::FontTable:
        if (context == Dest::Text) {
            dest = Dest::FontTable;
            m_fontName.clear();
        }
        break;
    case Kw::ColorTable:
        if (context == Dest::Text) {
            dest = Dest::ColorTable;
            // A new colour table replaces the old one and invalidates styles built from it.
            m_colors.clear();
            m_colorHasValue = false;
            m_red = m_green = m_blue = 0;
            tablesChanged();
        }
        break;
    case Kw::ListTable:
        if (context == Dest::Text)
            dest = Dest::ListTable;
        break;
    case Kw::ListOverrideTable:
        if (context == Dest::Text)
            dest = Dest::ListOverrideTable;
        break;
    case Kw::List:
        if (context == Dest::ListTable) {
            dest = Dest::List;
            m_listDefs.push_back({});
        }
        break;
    case Kw::ListLevel:
        if (context == Dest::List) {
            dest = Dest::ListLevel;
            // Levels beyond kMaxListLevels are not added.
            if (!m_listDefs.empty() && m_listDefs.back().levels.size() < kMaxListLevels)
                m_listDefs.back().levels.push_back(0);
        }
        break;
    case Kw::ListOverride:
        if (context == Dest::ListOverrideTable) {
            dest = Dest::ListOverride;
            m_overrideLs = m_overrideListId = 0;
        }
        break;
    case Kw::Pn:
        if (context == Dest::Text) {
            dest = Dest::Pn;
            m_pnLevel = 0;
            m_pnNumbering = ListKind::None;
        }
        break;
    case Kw::FontAltName:
        if (context == Dest::FontTable) {
            dest = Dest::FontAltName;
            m_fontAltName.clear();
        }
        break;
    case Kw::FieldResult:
        // \fldrslt text is read as body text.
        if (context == Dest::Text)
            dest = Dest::Text;
        break;
    default:
        break;
    }
    // The destination holds until this group closes.
    g.dest = dest;
}

void Reader::textWord(const RtfKeyword &k, const Word &w)
{
    Group &g = top();
    CharProps &chr = g.chr;
    // No parameter or a nonzero one switches on; "\b0" switches off.
    const bool on = !w.hasParam || w.param != 0;
    switch (k.kw) {
    case Kw::Ansi:
    case Kw::Mac:
    case Kw::Pc:
    case Kw::Pca:
        if (!m_ansiCodePageSet) {
            // \mac, \pc and \pca give 10000, 437 and 850; \ansi gives 1252.
            m_ansiCodePage = k.kw == Kw::Mac ? 10000 : k.kw == Kw::Pc ? 437 : k.kw == Kw::Pca ? 850 : 1252;
            tablesChanged();
        }
        return;
    case Kw::AnsiCpg:
        // A missing or non-positive \ansicpg falls back to 1252.
        m_ansiCodePage = w.hasParam && w.param > 0 ? w.param : 1252;
        m_ansiCodePageSet = true;
        tablesChanged();
        return;
    case Kw::Deff:
        m_defaultFont = w.param;
        // Only a group still on the default font takes \deff's font.
        if (chr.font == -1) {
            chr.font = w.param;
            m_formatDirty = true;
        }
        return;
    case Kw::Plain:
        // \plain resets to defaults but keeps the \deff font.
        chr = CharProps{};
        chr.font = m_defaultFont;
        break;
    case Kw::F:
        chr.font = w.param;
        break;
    case Kw::Fs:
        // Clamped to 2 through 3276 half-points; a missing or non-positive value gives the
        // default.
        chr.halfPoints = w.hasParam && w.param > 0 ? clampParam(w.param, 2, 3276) : kDefaultHalfPoints;
        break;
    case Kw::B:
        chr.bold = on;
        break;
    case Kw::I:
        chr.italic = on;
        break;
    case Kw::Ul:
        chr.underline = on;
        break;
    case Kw::UlNone:
        chr.underline = false;
        break;
    case Kw::Strike:
        chr.strike = on;
        break;
    case Kw::V:
        chr.hidden = on;
        break;
    case Kw::Cf:
        // A negative index means automatic colour.
        chr.color = w.param >= 0 ? w.param : -1;
        break;
    case Kw::Highlight:
        chr.highlight = std::max(w.param, 0);
        break;

    // Paragraph words return without marking the run, since paragraphFormat() reads them at the
    // paragraph's end.
    case Kw::Pard:
        m_para = ParaProps{};
        return;
    case Kw::Ql:
        m_para.align = 0;
        return;
    case Kw::Qc:
        m_para.align = 1;
        return;
    case Kw::Qr:
        m_para.align = 2;
        return;
    case Kw::Qj:
        m_para.align = 3;
        return;
    case Kw::Fi:
        m_para.firstIndent = clampParam(w.param, -kMaxTwips, kMaxTwips);
        return;
    case Kw::Li:
        m_para.leftIndent = clampParam(w.param, -kMaxTwips, kMaxTwips);
        return;
    case Kw::Ri:
        m_para.rightIndent = clampParam(w.param, -kMaxTwips, kMaxTwips);
        return;
    case Kw::Ls:
        m_para.ls = std::max(w.param, 0);
        return;
    case Kw::Ilvl:
        m_para.ilvl = clampParam(w.param, 0, kMaxListLevels - 1);
        return;

    case Kw::Par:
        endParagraph();
        return;
    case Kw::Line:
        putChar(u'\u2028');
        return;
    case Kw::Tab:
        putChar(u'\t');
        return;
    case Kw::Cell:
        // Cells of a row become tab-separated text on one line.
        if (m_pendingTabs < 1024)
            ++m_pendingTabs;
        return;
    case Kw::Row:
        endParagraph();
        return;
    case Kw::Sect:
        // \sect ends a paragraph only when the current block holds text and none is pending, so
        // "\par\sect" adds no empty paragraph.
        if (!m_pendingBlock && (m_blockHasText || runLength() > 0))
            endParagraph();
        return;
    default:
        return;
    }
    // Only character words reach here, so only they mark the run's formatting as possibly changed.
    m_formatDirty = true;
}

void Reader::fontWord(Kw kw, const Word &w)
{
    Group &g = top();
    if (kw == Kw::F) {
        // Old font tables list entries without groups: a new \f starts one.
        commitFontName(g.chr.font);
        g.chr.font = w.param;
        // A repeated \f number keeps its first definition.
        if (!m_fonts.contains(w.param))
            m_fonts.insert(w.param, FontDef{});
        tablesChanged();
        return;
    }
    auto it = m_fonts.find(g.chr.font);
    // Attributes of an undeclared font are dropped.
    if (it == m_fonts.end())
        return;
    switch (kw) {
    case Kw::FCharset:
        it->charset = clampParam(w.param, 0, 255);
        break;
    case Kw::Cpg:
        it->codePage = std::max(w.param, 0);
        break;
    case Kw::Fprq:
        it->fixedPitch = w.param == 1;
        break;
    default:
        // Other words do not bump the table stamp.
        return;
    }
    tablesChanged();
}

void Reader::listWord(Kw kw, const Word &w)
{
    const Dest dest = top().dest;
    if (dest == Dest::List && kw == Kw::ListId && !m_listDefs.empty()) {
        // A later \list with the same \listid takes over that id.
        m_listDefs.back().id = w.param;
        m_listById.insert(w.param, int(m_listDefs.size() - 1));
    } else if (dest == Dest::ListLevel && kw == Kw::LevelNfc && !m_listDefs.empty() &&
               !m_listDefs.back().levels.empty()) {
        m_listDefs.back().levels.back() = w.param;
    } else if (dest == Dest::ListOverride) {
        if (kw == Kw::ListId)
            m_overrideListId = w.param;
        else if (kw == Kw::Ls)
            m_overrideLs = w.param;
    }
}

void Reader::pnWord(Kw kw)
{
    // These only record the choice; closeGroup() turns it into m_para.pn.
    switch (kw) {
    case Kw::PnLvlBlt:
        m_pnLevel = 1;
        break;
    case Kw::PnLvlBody:
        m_pnLevel = 2;
        break;
    case Kw::PnLvlCont:
        m_pnLevel = 3;
        break;
    case Kw::PnDec:
        m_pnNumbering = ListKind::Decimal;
        break;
    case Kw::PnUcLtr:
        m_pnNumbering = ListKind::UpperAlpha;
        break;
    case Kw::PnLcLtr:
        m_pnNumbering = ListKind::LowerAlpha;
        break;
    case Kw::PnUcRm:
        m_pnNumbering = ListKind::UpperRoman;
        break;
    case Kw::PnLcRm:
        m_pnNumbering = ListKind::LowerRoman;
        break;
    default:
        break;
    }
}

const RtfCodePage &Reader::codePage()
{
    const int font = top().chr.font;
    // Recomputed when the group's font changes or any table changed since the last lookup.
    if (!m_cp || font != m_cpFont || m_cpStamp != m_tablesStamp) {
        int number = 0;
        auto it = m_fonts.constFind(font);
        if (it != m_fonts.constEnd())
            number = it->codePage > 0 ? it->codePage : RtfCodePage::forCharset(it->charset);
        if (number == 0)
            number = m_ansiCodePage;
        m_cp = &m_pages.get(number);
        m_cpFont = font;
        m_cpStamp = m_tablesStamp;
    }
    return *m_cp;
}

void Reader::putChar(char16_t ch)
{
    // Pending bytes are decoded first so their characters stay before this one.
    flushBytes();
    deliver(ch);
}

void Reader::putByte(uchar byte)
{
    const RtfCodePage &cp = codePage();
    if (!cp.isDoubleByte()) {
        flushBytes();
        deliver(cp.toUnicode(byte));
        return;
    }
    // Bytes under a different double-byte page are decoded with their own page before this one
    // starts.
    if (!m_bytes.isEmpty() && m_bytesCp != &cp)
        flushBytes();
    m_bytesCp = &cp;
    // Bytes gather until a non-byte token flushes them, then decode in one call.
    m_bytes.append(char(byte));
}

void Reader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const QString decoded = m_bytesCp->decode(m_bytes);
    m_bytes.clear();
    // Decoded characters follow the destination of the group current at flush time.
    for (QChar ch : decoded)
        deliver(ch.unicode());
}

void Reader::deliver(char16_t ch)
{
    const Group &g = top();
    switch (g.dest) {
    case Dest::Text:
        break;
    // Table text only builds names or ends entries at ';'; other destinations drop characters.
    case Dest::FontTable:
        if (ch == u';')
            commitFontName(g.chr.font);
        else if (m_fontName.size() < kMaxNameLength)
            m_fontName.append(QChar(ch));
        return;
    case Dest::FontAltName:
        if (ch != u';' && m_fontAltName.size() < kMaxNameLength)
            m_fontAltName.append(QChar(ch));
        return;
    case Dest::ColorTable:
        if (ch == u';')
            commitColor();
        return;
    default:
        return;
    }
    // Hidden text is dropped before surrogate pairing, so it neither pairs nor breaks a pending
    // pair.
    if (g.chr.hidden)
        return;
    if (m_highSurrogate) {
        const char16_t high = std::exchange(m_highSurrogate, 0);
        if (QChar::isLowSurrogate(ch)) {
            appendText(high);
            appendText(ch);
            return;
        }
        // A held high surrogate not followed by a low one becomes U+FFFD; the current character is
        // still processed.
        appendText(u'\uFFFD');
    }
    if (QChar::isHighSurrogate(ch)) {
        m_highSurrogate = ch;
        return;
    }
    if (QChar::isLowSurrogate(ch)) {
        ch = u'\uFFFD';
    } else if (ch < 0x20) {
        if (ch == u'\r' || ch == u'\n') {
            endParagraph();
            return;
        }
        if (ch == 0)
            return;
    } else if (ch == u'\u2029') {
        endParagraph();
        return;
    } else if (ch == u'\uFDD0' || ch == u'\uFDD1' || ch == u'\uFFFC') {
        // QTextDocument's own frame and object marks: text must not forge them.
        ch = u'\uFFFD';
    }
    appendText(ch);
}

void Reader::appendText(char16_t ch)
{
    beforeText();
    m_batch.text.append(QChar(ch));
}

void Reader::appendAscii(qsizetype from, qsizetype to)
{
    // One ASCII byte may be the trail byte of a pending double-byte character, e.g. after a lead
    // byte from \'hh.
    if (!m_bytes.isEmpty() && m_bytesCp->isDoubleByte()) {
        // A double-byte character may end with an ASCII byte.
        m_bytes.append(char(m_s[from++]));
    }
    flushBytes();
    if (from >= to || top().chr.hidden)
        return;
    dropLoneSurrogate();
    beforeText();
    // The bytes are plain ASCII, so Latin-1 widening gives their characters.
    m_batch.text.append(QLatin1StringView(reinterpret_cast<const char *>(m_s + from), to - from));
}

void Reader::dropLoneSurrogate()
{
    if (m_highSurrogate) {
        m_highSurrogate = 0;
        appendText(u'\uFFFD');
    }
}

void Reader::commitFontName(int font)
{
    // Only the first name of a font counts; later names are discarded, as are names for fonts not
    // in the table.
    if (m_fontName.isEmpty())
        return;
    auto it = m_fonts.find(font);
    if (it != m_fonts.end() && it->family.isEmpty()) {
        it->family = cleanFontName(m_fontName);
        tablesChanged();
    }
    m_fontName.clear();
}

void Reader::commitColor()
{
    // An entry with no components is an invalid colour meaning automatic: in
    // "{\colortbl;\red255\green0\blue0;}" index 0 is automatic and index 1 red.
    m_colors.push_back(m_colorHasValue ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colorHasValue = false;
    tablesChanged();
}

void Reader::tablesChanged()
{
    // Cached code pages and style numbers are rebuilt after this.
    ++m_tablesStamp;
}

void Reader::beforeText()
{
    // Order matters: the pending block opens first, the run splits next, and pending tabs go into
    // the new run.
    if (m_pendingBlock)
        openBlock();
    if (m_formatDirty) {
        m_formatDirty = false;
        if (!(top().chr == m_runProps)) {
            flushRun();
            m_runProps = top().chr;
            m_runStyleValid = false;
        }
    }
    if (m_pendingTabs > 0) {
        m_batch.text.append(QString(m_pendingTabs, u'\t'));
        m_pendingTabs = 0;
    }
}

int Reader::charStyle(const CharProps &p)
{
    // Cleared on table changes, since fonts and colours may differ now, and past 4096 entries to
    // bound memory; properties then get new numbers.
    if (m_stylesStamp != m_tablesStamp || m_styles.size() > 4096) {
        m_styles.clear();
        m_stylesStamp = m_tablesStamp;
    }
    auto it = m_styles.constFind(p);
    if (it != m_styles.constEnd())
        return *it;

    // Each new number comes with a style entry in this batch, numbered in the order the entries
    // are added.
    RtfCharStyle &style = m_batch.newStyles.emplace_back();
    auto font = m_fonts.constFind(p.font);
    if (font != m_fonts.constEnd()) {
        style.family = font->family;
        style.charset = font->charset;
        style.fixedPitch = font->fixedPitch;
    }
    style.halfPoints = p.halfPoints;
    style.bold = p.bold;
    style.italic = p.italic;
    style.underline = p.underline;
    style.strike = p.strike;
    // An index outside the colour table leaves the default colour.
    if (p.color >= 0 && size_t(p.color) < m_colors.size())
        style.foreground = m_colors[p.color];
    if (p.highlight > 0 && size_t(p.highlight) < m_colors.size())
        style.background = m_colors[p.highlight];
    const int number = m_nextStyle++;
    m_styles.insert(p, number);
    return number;
}

void Reader::flushRun()
{
    const qsizetype length = runLength();
    // An empty run adds no piece.
    if (length == 0)
        return;
    // A style cached before the tables changed is rebuilt against the current ones.
    if (!m_runStyleValid || m_stylesStamp != m_tablesStamp) {
        m_runStyle = charStyle(m_runProps);
        m_runStyleValid = true;
    }
    RtfPiece &piece = addPiece(RtfPiece::Kind::Text);
    piece.textFrom = m_runStart;
    piece.textLength = length;
    piece.charStyle = m_runStyle;
    m_runStart = m_batch.text.size();
    m_blockHasText = true;
    // Batches are only sent here, right after a run closes, so no run is split across two batches.
    if (m_batch.text.size() >= kBatchChars || m_batch.pieces.size() >= kBatchPieces)
        handOver();
}

RtfPiece &Reader::addPiece(RtfPiece::Kind kind)
{
    RtfPiece &piece = m_batch.pieces.emplace_back();
    piece.kind = kind;
    return piece;
}

// Only between runs: the run being read lives in the batch's text.
void Reader::handOver()
{
    // Nothing is sent while the batch has no pieces.
    if (m_batch.pieces.empty())
        return;
    m_sink(std::move(m_batch));
    m_batch = RtfBatch{};
    // Room for a full batch plus one fast-text slice.
    m_batch.text.reserve(kBatchChars + 4096);
    m_batch.pieces.reserve(kBatchPieces);
    m_runStart = 0;
}

void Reader::openBlock()
{
    m_pendingBlock = false;
    // The run before the block closes first so its text lands in the earlier block.
    flushRun();
    RtfPiece &piece = addPiece(RtfPiece::Kind::Block);
    piece.paragraph = paragraphFormat();
    piece.charStyle = charStyle(top().chr);
    m_blockHasText = false;
    m_blocksInserted = true;
}

void Reader::endParagraph()
{
    dropLoneSurrogate();
    // A pending block opens even when no text came, so "\par\par" leaves an empty block between
    // the two paragraphs.
    if (m_pendingBlock)
        openBlock();
    m_pendingTabs = 0;
    flushRun();
    RtfPiece &piece = addPiece(RtfPiece::Kind::Paragraph);
    piece.paragraph = paragraphFormat();
    piece.charStyle = charStyle(top().chr);
    piece.blockHasText = m_blockHasText;
    m_pendingBlock = true;
}

RtfParagraphFormat Reader::paragraphFormat() const
{
    RtfParagraphFormat f;
    f.align = m_para.align;
    f.firstIndent = m_para.firstIndent;
    f.leftIndent = m_para.leftIndent;
    f.rightIndent = m_para.rightIndent;

    // Word 97 lists (\ls) win over the older \pn form that writers add for
    // older readers; a list that cannot be resolved still shows as bulleted.
    bool resolved = false;
    // \ls resolves through the override to a \listid, then to that list's level; \ilvl past the
    // defined levels uses the last one, so \ilvl4 with two levels takes level 1.
    if (m_para.ls > 0) {
        auto over = m_listOverrides.constFind(m_para.ls);
        if (over != m_listOverrides.constEnd()) {
            auto def = m_listById.constFind(*over);
            if (def != m_listById.constEnd() && !m_listDefs[*def].levels.empty()) {
                const auto &levels = m_listDefs[*def].levels;
                f.list = kindForNfc(levels[std::min<size_t>(m_para.ilvl, levels.size() - 1)]);
                resolved = true;
            }
        }
        f.level = m_para.ilvl;
        // The override number fills the high bits and the level the low 8, which hold 0 through 8.
        f.listKey = (qint64(m_para.ls) << 8) | m_para.ilvl;
    }
    if (!resolved) {
        if (m_para.pn != ListKind::None) {
            f.list = m_para.pn;
            f.level = 0;
            f.listKey = -qint64(f.list);
        } else if (m_para.ls > 0) {
            f.list = ListKind::Bullet;
        }
    }
    return f;
}

void Reader::finish()
{
    flushBytes();
    // Damaged input may end inside a table or a skipped group: the body text
    // read so far still belongs to the document.
    while (m_stack.size() > 1 && top().dest != Dest::Text)
        m_stack.pop_back();
    // With no group ever opened, no End piece is added and handOver() then sends nothing.
    if (m_stack.empty() || top().dest != Dest::Text)
        return;
    dropLoneSurrogate();
    m_pendingTabs = 0;
    flushRun();
    RtfPiece &piece = addPiece(RtfPiece::Kind::End);
    // The End piece records whether a paragraph break is still pending and whether any block was
    // opened.
    piece.breakPending = m_pendingBlock;
    piece.blockHasText = m_blockHasText;
    piece.blocksInserted = m_blocksInserted;
    piece.paragraph = paragraphFormat();
    piece.charStyle = charStyle(top().chr);
}

} // namespace

void parseRtf(QByteArrayView rtf, const RtfSink &sink)
{
    // One Reader per call; the sink may be called several times, or not at all for input without a
    // group.
    Reader(rtf, sink).run();
}
