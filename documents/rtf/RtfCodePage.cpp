/*
 * Turns Windows code page numbers into converters for RTF's \'hh bytes. The constructor fills a
 * 256-entry table for single-byte pages, byte by byte through a Qt decoder or, for 1251, through
 * the project's own table; multi-byte pages keep their decoder instead. decode() uses whichever is
 * set, and fromUnicode() builds a reverse table on its first call. forCharset maps a font charset
 * to a page number, and RtfCodePages builds each page once per number.
 */
#include "documents/rtf/RtfCodePage.h"

#include "config/TextCodec.h"

#include <QStringDecoder>

namespace {

// Maps a page number to a name QStringDecoder accepts, or an empty name for an unknown number.
// Ranges are checked around the switch: 28595 gives "ISO-8859-" plus 28595 - 28590, that is
// "ISO-8859-5"; 850 gives "IBM850".
QByteArray icuName(int number)
{
    if (number >= 1250 && number <= 1258)
        return "windows-" + QByteArray::number(number);
    switch (number) {
    case 874:
        return "windows-874";
    case 932:
        return "windows-31j";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    case 10006:
        return "x-mac-greek";
    case 10007:
        return "x-mac-cyrillic";
    case 10029:
        return "x-mac-centraleurroman";
    case 20866:
        return "KOI8-R";
    case 21866:
        return "KOI8-U";
    case 65001:
        return "UTF-8";
    default:
        break;
    }
    if (number >= 28591 && number <= 28606)
        return "ISO-8859-" + QByteArray::number(number - 28590);
    if (number >= 437 && number <= 869)
        return "IBM" + QByteArray::number(number);
    return {};
}

// Pages where one character may take more than one byte.
bool isMultiByte(int number)
{
    return number == 932 || number == 936 || number == 949 || number == 950 || number == 65001;
}

std::unique_ptr<QStringDecoder> openDecoder(int number)
{
    const QByteArray name = icuName(number);
    if (name.isEmpty())
        return nullptr;
    auto decoder = std::make_unique<QStringDecoder>(name.constData(), QStringConverter::Flag::Stateless);
    // When the backend does not know the first name for 932, the decoder falls back to the name
    // "Shift_JIS".
    if (!decoder->isValid() && number == 932)
        decoder = std::make_unique<QStringDecoder>("Shift_JIS", QStringConverter::Flag::Stateless);
    if (!decoder->isValid())
        return nullptr;
    return decoder;
}

} // namespace

RtfCodePage::RtfCodePage(int number) : m_number(number)
{
    // Bytes below 0x80 map to themselves on every page, multi-byte ones included.
    for (int b = 0; b < 0x80; ++b)
        m_table[b] = char16_t(b);

    if (number == 1251) {
        // The project's own table maps every byte, 0x98 included.
        char bytes[0x80];
        for (int b = 0; b < 0x80; ++b)
            bytes[b] = char(0x80 + b);
        const QString upper = TextCodec::fromCp1251(QByteArrayView(bytes, 0x80));
        // A byte the table does not cover becomes U+FFFD.
        for (int b = 0; b < 0x80; ++b)
            m_table[0x80 + b] = b < upper.size() ? upper.at(b).unicode() : u'\uFFFD';
        return;
    }

    std::unique_ptr<QStringDecoder> decoder = openDecoder(number);
    // A multi-byte page keeps only its decoder; its table stays ASCII.
    if (decoder && isMultiByte(number)) {
        m_decoder = std::move(decoder);
        return;
    }
    // m_number changes too, so number() reports the page actually used.
    if (!decoder) {
        // An unknown page reads as Western, which is what most writers meant.
        m_number = 1252;
        decoder = openDecoder(1252);
    }
    for (int b = 0x80; b < 0x100; ++b) {
        // When even 1252 cannot be opened, each upper byte maps to the code point of the same
        // value.
        if (!decoder) {
            m_table[b] = char16_t(b);
            continue;
        }
        const char byte = char(b);
        // Each byte is decoded on its own; a result that is not exactly one UTF-16 unit becomes
        // U+FFFD, and resetState keeps the byte from carrying into the next.
        const QString ch = decoder->decode(QByteArrayView(&byte, 1));
        decoder->resetState();
        m_table[b] = ch.size() == 1 ? ch.at(0).unicode() : u'\uFFFD';
    }
}

RtfCodePage::~RtfCodePage() = default;

QString RtfCodePage::decode(QByteArrayView bytes) const
{
    // Single-byte page: one lookup per byte, and the text has as many characters as there are
    // bytes.
    if (!m_decoder) {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar *out = text.data();
        for (qsizetype i = 0; i < bytes.size(); ++i)
            out[i] = QChar(m_table[uchar(bytes[i])]);
        return text;
    }
    QString text = m_decoder->decode(bytes);
    m_decoder->resetState();
    return text;
}

uchar RtfCodePage::fromUnicode(char16_t ch) const
{
    // 0 for ASCII and for double-byte pages; the caller then writes the character another way.
    if (m_decoder || ch < 0x80)
        return 0;
    if (m_reverse.empty()) {
        // One entry per UTF-16 unit, 0 meaning no byte.
        m_reverse.assign(0x10000, 0);
        // Walking down from 0xFF, a lower byte is written last, so when two bytes give the same
        // character the lower one is kept.
        for (int b = 0xFF; b >= 0x80; --b) {
            const char16_t u = m_table[b];
            // C1 controls and unassigned bytes (1251's 0x98 among them) are
            // not written as bytes: other readers would not agree on them.
            if (u < 0xA0 || u == u'\uFFFD')
                continue;
            m_reverse[u] = uchar(b);
        }
    }
    return m_reverse[ch];
}

int RtfCodePage::forCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252; // ANSI
    case 2:
        return 1252; // Symbol: its glyphs sit on Western byte values
    case 77:
        return 10000; // Mac Roman
    case 128:
        return 932; // Shift-JIS
    case 129:
        return 949; // Hangul
    case 134:
        return 936; // GB2312
    case 136:
        return 950; // Big5
    case 161:
        return 1253; // Greek
    case 162:
        return 1254; // Turkish
    case 163:
        return 1258; // Vietnamese
    case 177:
        return 1255; // Hebrew
    case 178:
        return 1256; // Arabic
    case 186:
        return 1257; // Baltic
    case 204:
        return 1251; // Cyrillic
    case 222:
        return 874; // Thai
    case 238:
        return 1250; // Eastern European
    case 254:
        return 437; // PC 437
    case 255:
        return 866; // OEM: the program's OEM page
    default:
        return 0; // DEFAULT_CHARSET and unknown values
    }
}

const RtfCodePage &RtfCodePages::get(int number)
{
    // Each number is built once; the unique_ptr keeps a page's address fixed when the map
    // rehashes, so returned references last as long as this object.
    auto it = m_pages.find(number);
    if (it == m_pages.end())
        it = m_pages.emplace(number, std::make_unique<RtfCodePage>(number)).first;
    return *it->second;
}
