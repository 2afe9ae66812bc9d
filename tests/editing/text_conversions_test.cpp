/*
 * Tests the Windows-1251 text conversions: upper, lower and inverted case, ANSI to OEM and back,
 * and ANSI to UTF-8 and back. The helpers turn a byte into its Windows-1251 character and text
 * back into bytes through TextCodec. Results are compared byte for byte with TextCodec's own
 * conversions or with a table of case pairs. Characters the code page can't hold pass through
 * unchanged. utf8ToAnsi returns an empty optional for text whose bytes aren't well-formed UTF-8.
 */
#include "config/TextCodec.h"
#include "editing/TextConversions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Decodes one Windows-1251 byte into its character.
QString ansiChar(int byte)
{
    return TextCodec::fromCp1251(QByteArray(1, char(byte)));
}

QByteArray ansiBytes(const QString &text)
{
    return TextCodec::toCp1251(text);
}

// Upper-case byte -> lower-case byte: every case pair Windows-1251 holds.
std::map<int, int> casePairs()
{
    std::map<int, int> pairs;
    for (int b = 'A'; b <= 'Z'; ++b)
        pairs[b] = b + 0x20;
    // ASCII and the 0xC0..0xDF block each sit 0x20 below their lower case; for example, 'A' at
    // 0x41 pairs with 0x61.
    for (int b = 0xC0; b <= 0xDF; ++b)
        pairs[b] = b + 0x20;
    const std::pair<int, int> others[] = {
        {0xA8, 0xB8}, // Ё ё
        {0x80, 0x90}, // Ђ ђ
        {0x81, 0x83}, // Ѓ ѓ
        {0x8A, 0x9A}, // Љ љ
        {0x8C, 0x9C}, // Њ њ
        {0x8D, 0x9D}, // Ќ ќ
        {0x8E, 0x9E}, // Ћ ћ
        {0x8F, 0x9F}, // Џ џ
        {0xA1, 0xA2}, // Ў ў
        {0xA3, 0xBC}, // Ј ј
        {0xA5, 0xB4}, // Ґ ґ
        {0xAA, 0xBA}, // Є є
        {0xAF, 0xBF}, // Ї ї
        {0xB2, 0xB3}, // І і
        {0xBD, 0xBE}, // Ѕ ѕ
    };
    for (const auto &[upper, lower] : others)
        pairs[upper] = lower;
    return pairs;
}

TEST(TextConversions, CaseMappingOfEveryWindows1251Byte)
{
    const std::map<int, int> pairs = casePairs();
    std::map<int, int> upperOf;
    for (const auto &[upper, lower] : pairs)
        upperOf[lower] = upper;
    // Every byte is checked. toUpperCase maps the lower-case member of a pair to its upper,
    // toLowerCase does the reverse, invertCase swaps either way, and any other byte stays as it
    // is. For 'A' (0x41) that gives upper 0x41, lower 0x61 and inverted 0x61.
    for (int b = 0; b < 256; ++b) {
        const QString c = ansiChar(b);
        const int upper = upperOf.count(b) ? upperOf.at(b) : b;
        const int lower = pairs.count(b) ? pairs.at(b) : b;
        const int inverted = upperOf.count(b) ? upper : lower;
        EXPECT_EQ(TextConversions::toUpperCase(c), ansiChar(upper)) << std::hex << b;
        EXPECT_EQ(TextConversions::toLowerCase(c), ansiChar(lower)) << std::hex << b;
        EXPECT_EQ(TextConversions::invertCase(c), ansiChar(inverted)) << std::hex << b;
    }
}

TEST(TextConversions, CaseOfWordsAndOfCharactersOutsideTheCodePage)
{
    EXPECT_EQ(TextConversions::toUpperCase(u"Привет, world ё"), QStringLiteral("ПРИВЕТ, WORLD Ё"));
    EXPECT_EQ(TextConversions::toLowerCase(u"ЁЛКА"), QStringLiteral("ёлка"));
    EXPECT_EQ(TextConversions::invertCase(u"ПрИвЕт"), QStringLiteral("пРиВеТ"));
    // Letters Windows-1251 does not hold stay as they are, and µ has no
    // upper case in that page.
    EXPECT_EQ(TextConversions::toUpperCase(u"äöü αβ µ"), QStringLiteral("äöü αβ µ"));
    EXPECT_EQ(TextConversions::toLowerCase(u"ÄÖÜ ΑΒ"), QStringLiteral("ÄÖÜ ΑΒ"));
}

TEST(TextConversions, AnsiToOemIsTheCodePagesByteForByte)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString text = TextCodec::fromCp1251(all);
    // Re-encoding the result gives the bytes of TextCodec's byte-level conversion of all 256
    // bytes.
    EXPECT_EQ(ansiBytes(TextConversions::ansiToOem(text)), TextCodec::ansiToOem(all));
    EXPECT_EQ(ansiBytes(TextConversions::oemToAnsi(text)), TextCodec::oemToAnsi(all));
    // "А" is 0xC0 in Windows-1251 and 0x80 in CP866.
    EXPECT_EQ(ansiBytes(TextConversions::ansiToOem(u"А")), QByteArray("\x80"));
    EXPECT_EQ(TextConversions::oemToAnsi(ansiChar(0x80)), QStringLiteral("А"));
}

TEST(TextConversions, AnsiToOemAndBackGivesCyrillicTextBack)
{
    QString cyrillic = QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю. Ёё\n");
    // Adds every byte from 0xC0 to 0xFF, so that whole block must survive the round trip.
    for (int b = 0xC0; b <= 0xFF; ++b)
        cyrillic += ansiChar(b);
    const QString oem = TextConversions::ansiToOem(cyrillic);
    // The OEM form must differ, so a conversion that did nothing fails here.
    EXPECT_NE(oem, cyrillic);
    EXPECT_EQ(TextConversions::oemToAnsi(oem), cyrillic);
    // Outside Windows-1251 nothing changes either way.
    EXPECT_EQ(TextConversions::ansiToOem(u"日本 ä"), QStringLiteral("日本 ä"));
    EXPECT_EQ(TextConversions::oemToAnsi(u"日本 ä"), QStringLiteral("日本 ä"));
}

TEST(TextConversions, AnsiToUtf8GivesTheUtf8BytesAsAnsiCharacters)
{
    // The UTF-8 bytes of "Я" come back as two Windows-1251 characters.
    EXPECT_EQ(ansiBytes(TextConversions::ansiToUtf8(u"Я")), QByteArray("\xD0\xAF"));
    EXPECT_EQ(TextConversions::utf8ToAnsi(TextConversions::ansiToUtf8(u"Я")), QStringLiteral("Я"));
    const QString texts[] = {
        QStringLiteral("plain ASCII"),
        QStringLiteral("Привет, мир! Ёё"),
        QStringLiteral("€ № «ё» —"), // three-byte units among them
        QStringLiteral("line one\nline two"),
    };
    for (const QString &text : texts) {
        const QString encoded = TextConversions::ansiToUtf8(text);
        // Re-encoded, the result is exactly the UTF-8 of the input, and decoding gives the input
        // back.
        EXPECT_EQ(ansiBytes(encoded), text.toUtf8()) << text.toStdString();
        EXPECT_EQ(TextConversions::utf8ToAnsi(encoded), text) << text.toStdString();
    }
    // A character Windows-1251 cannot hold passes through both ways.
    EXPECT_EQ(TextConversions::ansiToUtf8(u"ä"), QStringLiteral("ä"));
    EXPECT_EQ(TextConversions::utf8ToAnsi(u"ä"), QStringLiteral("ä"));
}

TEST(TextConversions, TextThatIsNotWellFormedUtf8IsRefused)
{
    // In each case the Windows-1251 bytes don't form whole UTF-8 sequences; this includes plain
    // Cyrillic, whose letters fall in the lead-byte range.
    const struct
    {
        const char *why;
        QString text;
    } cases[] = {
        {"a two-byte lead with nothing after it", QStringLiteral("А")},
        {"ordinary Cyrillic text", QStringLiteral("Привет")},
        {"a lead followed by ASCII", TextCodec::fromCp1251("\xD0"
                                                           "A")},
        {"a three-byte sequence cut short", TextCodec::fromCp1251("ab\xE2\x82")},
        {"a second byte outside 0x80..0xBF", TextCodec::fromCp1251("\xD0\xC0")},
        {"a third byte outside 0x80..0xBF", TextCodec::fromCp1251("\xE2\x82\x41")},
        {"a line break inside a sequence", TextCodec::fromCp1251("\xD0\n\xAF")},
        {"a character outside the code page inside a sequence", TextCodec::fromCp1251("\xD0") + QStringLiteral("ä")},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(TextConversions::utf8ToAnsi(c.text).has_value()) << c.why;
    // Empty input is not refused: it yields a value, the empty string.
    EXPECT_EQ(TextConversions::utf8ToAnsi(u""), QString());
}

} // namespace
