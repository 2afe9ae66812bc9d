/*
 * Implements the case changes and the character-set conversions as per-character maps built around
 * the Windows-1251 page, plus a UTF-8 encoder and decoder that treat each Windows-1251 character
 * as one byte. The page is decoded once through TextCodec into a byte-to-character table and a
 * character-to-byte table. The five maps are then built together on the first conversion and
 * reused. Each map holds an entry for every UTF-16 unit, so characters outside the page pass
 * through unchanged.
 */
#include "editing/TextConversions.h"

#include "config/TextCodec.h"

#include <array>
#include <memory>

namespace {

constexpr char16_t kNoByte = 0xFFFF;

// The character of each Windows-1251 byte, and the byte of each character.
struct AnsiPage
{
    std::array<char16_t, 256> charOf{};
    std::array<char16_t, 0x10000> byteOf{};

    AnsiPage()
    {
        // Characters that have no byte keep the kNoByte marker; when two bytes decode to the same
        // character, the higher byte is the one kept.
        byteOf.fill(kNoByte);
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString chars = TextCodec::fromCp1251(all);
        for (int b = 0; b < 256; ++b) {
            charOf[b] = chars[b].unicode();
            byteOf[charOf[b]] = char16_t(b);
        }
    }
};

const AnsiPage &ansiPage()
{
    static const AnsiPage page;
    return page;
}

// A whole-range map of characters: one look-up per character keeps a text
// of tens of megabytes well under a second.
using CharMap = std::array<char16_t, 0x10000>;

std::unique_ptr<CharMap> identityMap()
{
    auto map = std::make_unique<CharMap>();
    for (int c = 0; c < 0x10000; ++c)
        (*map)[c] = char16_t(c);
    return map;
}

// Letters change case only towards a letter that Windows-1251 also holds.
char16_t caseMapped(char16_t c, bool upper)
{
    const QChar mapped = upper ? QChar(c).toUpper() : QChar(c).toLower();
    return ansiPage().byteOf[mapped.unicode()] != kNoByte ? mapped.unicode() : c;
}

enum class CaseRule { Upper, Lower, Invert };

std::unique_ptr<CharMap> caseMap(CaseRule rule)
{
    auto map = identityMap();
    for (const char16_t c : ansiPage().charOf) {
        // Invert raises lower-case letters, lowers upper-case ones, and leaves every other
        // character as the identity maps it.
        const bool upper = rule == CaseRule::Upper || (rule == CaseRule::Invert && QChar(c).isLower());
        if (rule == CaseRule::Invert && !QChar(c).isLower() && !QChar(c).isUpper())
            continue;
        (*map)[c] = caseMapped(c, upper);
    }
    return map;
}

std::unique_ptr<CharMap> recodeMap(QByteArray (*recode)(QByteArrayView))
{
    auto map = identityMap();
    const AnsiPage &page = ansiPage();
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QByteArray recoded = recode(all);
    // The character of byte b maps to the character of the byte that the recoding gives for b.
    for (int b = 0; b < 256; ++b)
        (*map)[page.charOf[b]] = page.charOf[static_cast<unsigned char>(recoded[b])];
    return map;
}

QString applyMap(QStringView text, const CharMap &map)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const char16_t *src = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        dst[i] = map[src[i]];
    return out;
}

const CharMap &mapFor(int which)
{
    // Built together, once, on the first use of any conversion. The MapIndex order below must
    // match this order.
    static const std::unique_ptr<CharMap> maps[] = {
        caseMap(CaseRule::Upper),         caseMap(CaseRule::Lower),         caseMap(CaseRule::Invert),
        recodeMap(&TextCodec::ansiToOem), recodeMap(&TextCodec::oemToAnsi),
    };
    return *maps[which];
}

enum MapIndex { UpperMap, LowerMap, InvertMap, AnsiToOemMap, OemToAnsiMap };

} // namespace

namespace TextConversions {

QString toUpperCase(QStringView text)
{
    return applyMap(text, mapFor(UpperMap));
}

QString toLowerCase(QStringView text)
{
    return applyMap(text, mapFor(LowerMap));
}

QString invertCase(QStringView text)
{
    return applyMap(text, mapFor(InvertMap));
}

QString ansiToOem(QStringView text)
{
    return applyMap(text, mapFor(AnsiToOemMap));
}

QString oemToAnsi(QStringView text)
{
    return applyMap(text, mapFor(OemToAnsiMap));
}

QString ansiToUtf8(QStringView text)
{
    const AnsiPage &page = ansiPage();
    // At most three characters for each one; written through a pointer, as
    // appending one by one costs several times more on tens of megabytes.
    QString out(text.size() * 3, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // ASCII and characters outside Windows-1251 are copied as they are. Others are encoded as
        // UTF-8 and each byte is written as its Windows-1251 character: for U+0416, which is below
        // 0x800, the bytes are 0xD0 and 0x96.
        if (u < 0x80 || page.byteOf[u] == kNoByte) {
            *dst++ = u;
        } else if (u < 0x800) {
            *dst++ = page.charOf[0xC0 | (u >> 6)];
            *dst++ = page.charOf[0x80 | (u & 0x3F)];
        } else {
            *dst++ = page.charOf[0xE0 | (u >> 12)];
            *dst++ = page.charOf[0x80 | ((u >> 6) & 0x3F)];
            *dst++ = page.charOf[0x80 | (u & 0x3F)];
        }
    }
    out.resize(dst - reinterpret_cast<char16_t *>(out.data()));
    return out;
}

std::optional<QString> utf8ToAnsi(QStringView text)
{
    const AnsiPage &page = ansiPage();
    // Never longer than the text.
    QString out(text.size(), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(out.data());
    char16_t *dst = begin;
    int pending = 0; // bytes still to come in the open sequence
    quint32 code = 0;
    for (const QChar ch : text) {
        const char16_t byte = page.byteOf[ch.unicode()];
        if (pending > 0) {
            // Only a byte of 0x80..0xBF continues a sequence.
            if (byte < 0x80 || byte > 0xBF)
                return std::nullopt;
            code = (code << 6) | (byte & 0x3F);
            if (--pending == 0)
                *dst++ = char16_t(code & 0xFFFF);
            continue;
        }
        // Characters without a byte and ASCII characters are copied as they are.
        if (byte == kNoByte || byte < 0x80) {
            *dst++ = ch.unicode();
            continue;
        }
        // A lead byte with bit 0x20 set opens a sequence with two more bytes, otherwise with one.
        // For example, 0xD0 then 0x96 gives (0x10 << 6) | 0x16 = 0x416.
        pending = (byte & 0x20) ? 2 : 1;
        code = byte & 0x3F;
    }
    // A sequence cut off at the end of the text fails the whole conversion, as a wrong
    // continuation byte does.
    if (pending > 0)
        return std::nullopt;
    out.resize(dst - begin);
    return out;
}

} // namespace TextConversions
