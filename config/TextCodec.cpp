/*
 * Converts text between Unicode and the two single-byte code pages, and between the two pages,
 * using a 128-entry table of each page's upper half; bytes below 0x80 pass through as ASCII.
 * Decoding builds a 256-entry table on each call. Encoding and recoding look characters up in a
 * 64K reverse table per page, built once on first use. A hand-written UTF-8 scanner counts
 * multi-byte sequences; its result drives both isValidUtf8 and looksLikeUtf8.
 */
#include "config/TextCodec.h"

#include <algorithm>
#include <array>

namespace {

// Upper halves (0x80..0xFF) of the two code pages.
constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

constexpr std::array<char16_t, 128> kCp866High = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0, // F8
};

// Each byte becomes exactly one UTF-16 unit, so the output length equals the input length. For
// example, in Windows-1251 0xC0 gives table[0xC0] = high[0x40] = 0x0410.
QString decode(QByteArrayView bytes, const std::array<char16_t, 128> &high)
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 0x80; ++b)
        table[b] = char16_t(b);
    std::copy(high.begin(), high.end(), table.begin() + 0x80);
    // Leaving the string uninitialised is sound only because the loop writes every unit.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *src = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i)
        dst[i] = table[src[i]];
    return out;
}

// Each character's byte in the upper half, 0 where there is none. Built once
// per code page: a search of the 128 entries for every letter takes seconds
// when a log of tens of megabytes is written.
using ReverseTable = std::array<unsigned char, 0x10000>;

// The table is indexed by the character's 16-bit value. A 0 entry reads as "no byte"; 0 can never
// be a real upper-half byte, since all of those are 0x80 or above.
ReverseTable reverseOf(const std::array<char16_t, 128> &high)
{
    ReverseTable table{};
    // Walking down from 127 means the lowest index is written last, so it is the one that stays.
    for (int i = 127; i >= 0; --i) // the first of equal entries wins
        table[high[i]] = static_cast<unsigned char>(0x80 + i);
    return table;
}

// Both tables are function-local statics, so they are built once, on the first call. The page is
// chosen by address: any array other than kCp866High gets the Windows-1251 table.
const ReverseTable &reverseTable(const std::array<char16_t, 128> &high)
{
    static const ReverseTable cp1251 = reverseOf(kCp1251High);
    static const ReverseTable cp866 = reverseOf(kCp866High);
    return &high == &kCp866High ? cp866 : cp1251;
}

// Each UTF-16 unit yields at most one byte, so reserving text.size() bytes is enough.
QByteArray encode(QStringView text, const std::array<char16_t, 128> &high, bool *lossless)
{
    const ReverseTable &reverse = reverseTable(high);
    QByteArray out;
    out.reserve(text.size());
    bool ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < 0x80) {
            out.append(char(ch));
            continue;
        }
        // A nonzero entry means the page has the character.
        if (const unsigned char byte = reverse[ch]) {
            out.append(char(byte));
            continue;
        }
        ok = false;
        out.append('?');
        // A surrogate pair is one character: one '?' for both halves.
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    // lossless may be null, in which case the result is simply not reported.
    if (lossless)
        *lossless = ok;
    return out;
}

// Each upper byte goes to Unicode through from, then back to a byte through to's reverse table.
// For example, ansiToOem turns 0xC0 (U+0410) into 0x80, because kCp866High[0] is 0x0410.
QByteArray recode(QByteArrayView bytes, const std::array<char16_t, 128> &from, const std::array<char16_t, 128> &to)
{
    const ReverseTable &reverse = reverseTable(to);
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.append(c);
            continue;
        }
        const unsigned char byte = reverse[from[b - 0x80]];
        // A character the other page lacks stays as the byte it was.
        out.append(byte ? char(byte) : c);
    }
    return out;
}

} // namespace

namespace TextCodec {

QString fromCp1251(QByteArrayView bytes)
{
    return decode(bytes, kCp1251High);
}

QByteArray toCp1251(QStringView text, bool *lossless)
{
    return encode(text, kCp1251High, lossless);
}

// Encodes only to learn the lossless flag; the bytes are discarded.
bool fitsCp1251(QStringView text)
{
    bool ok = true;
    encode(text, kCp1251High, &ok);
    return ok;
}

QString fromCp866(QByteArrayView bytes)
{
    return decode(bytes, kCp866High);
}

QByteArray toCp866(QStringView text, bool *lossless)
{
    return encode(text, kCp866High, lossless);
}

QByteArray ansiToOem(QByteArrayView ansi)
{
    return recode(ansi, kCp1251High, kCp866High);
}

QByteArray oemToAnsi(QByteArrayView oem)
{
    return recode(oem, kCp866High, kCp1251High);
}

bool hasUtf8Bom(QByteArrayView bytes)
{
    return bytes.size() >= 3 && uchar(bytes[0]) == 0xEF && uchar(bytes[1]) == 0xBB && uchar(bytes[2]) == 0xBF;
}

namespace {
// Returns -1 on invalid UTF-8, else the number of multi-byte sequences.
qsizetype countUtf8Sequences(QByteArrayView bytes)
{
    qsizetype multi = 0;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    // ASCII bytes are single-byte sequences and are not counted.
    while (i < n) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        uint cp = 0;
        // The lead byte sets the length. A stray continuation byte (0x80..0xBF) or 0xF8 and above
        // fails every branch and makes the input invalid.
        if ((b & 0xE0) == 0xC0) {
            len = 2;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            cp = b & 0x07;
        } else {
            return -1;
        }
        // A sequence cut off by the end of the input is invalid.
        if (i + len > n)
            return -1;
        for (int k = 1; k < len; ++k) {
            const uchar c = uchar(bytes[i + k]);
            if ((c & 0xC0) != 0x80)
                return -1;
            // Each continuation byte adds its low six bits to the code point.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr uint kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by length: C0 80 decodes to 0, below kMin[2] = 0x80, so it is rejected
        // as overlong.
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return -1;
        ++multi;
        i += len;
    }
    return multi;
}
} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    // A BOM is itself a valid three-byte sequence (U+FEFF), so it passes with no special case.
    return countUtf8Sequences(bytes) >= 0;
}

bool looksLikeUtf8(QByteArrayView bytes)
{
    const qsizetype multi = countUtf8Sequences(bytes);
    if (multi < 0)
        return false;
    // Pure ASCII with no BOM gives 0 sequences and false, so such a file is read as Windows-1251.
    return hasUtf8Bom(bytes) || multi > 0;
}

} // namespace TextCodec
