/*
 * Tests the Windows-1251 and CP866 conversions and the UTF-8 guess in TextCodec. Decoding and then
 * encoding must give back all 256 bytes. The lossless flag must be cleared when a character has no
 * byte. ansiToOem and oemToAnsi must map text letter for letter, and looksLikeUtf8 is tried on
 * valid, invalid and pure ASCII input.
 */
#include "config/TextCodec.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each byte value from 0 to 255, once and in order.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

TEST(TextCodec, EveryByteSurvivesBothCodePages)
{
    const QByteArray bytes = allBytes();
    const QString cp1251 = TextCodec::fromCp1251(bytes);
    const QString cp866 = TextCodec::fromCp866(bytes);
    // Starts false, so each EXPECT_TRUE shows that the call itself set it.
    bool lossless = false;
    EXPECT_EQ(TextCodec::toCp1251(cp1251, &lossless), bytes);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(TextCodec::toCp866(cp866, &lossless), bytes);
    EXPECT_TRUE(lossless);
    // Distinct characters for distinct bytes.
    EXPECT_EQ(QSet<QChar>(cp1251.begin(), cp1251.end()).size(), 256);
    EXPECT_EQ(cp1251.at(0x98), QChar(0x98));
}

TEST(TextCodec, KnownLetters)
{
    const struct
    {
        const char *bytes;
        const char16_t *text;
    } cases[] = {
        {"\xcf\xf0\xe8\xe2\xe5\xf2", u"Привет"},
        {"\xa8\xb8\xb9", u"Ёё№"},
        {"\x85\x96\x97\xab\xbb", u"…–—«»"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextCodec::fromCp1251(c.bytes), QString::fromUtf16(c.text));
        EXPECT_EQ(TextCodec::toCp1251(QString::fromUtf16(c.text)), QByteArray(c.bytes));
    }
    EXPECT_EQ(TextCodec::fromCp866("\x8f\xe0\xa8\xa2\xa5\xe2\xf0\xfc"), QStringLiteral("ПриветЁ№"));
}

TEST(TextCodec, CharactersOutsideTheCodePageAreReportedNotSilentlyLost)
{
    bool lossless = true;
    // "a" and "€" fit, the euro sign as 0x88. The emoji, two UTF-16 units, and 中 each become a
    // single '?', so four characters give four bytes and lossless is cleared.
    EXPECT_EQ(TextCodec::toCp1251(u"a€😀中", &lossless), QByteArray("a\x88??"));
    EXPECT_FALSE(lossless);
    EXPECT_FALSE(TextCodec::fitsCp1251(u"中"));
    EXPECT_TRUE(TextCodec::fitsCp1251(u"Съешь же ещё"));
}

TEST(TextCodec, AnsiAndOemMapLetterForLetter)
{
    const QByteArray ansi = TextCodec::toCp1251(u"Ёж и ёлка №5");
    // The text goes to OEM bytes and back two ways: read as CP866 it gives the same text, and
    // converted back it gives the same ANSI bytes.
    const QByteArray oem = TextCodec::ansiToOem(ansi);
    EXPECT_EQ(TextCodec::fromCp866(oem), QStringLiteral("Ёж и ёлка №5"));
    EXPECT_EQ(TextCodec::oemToAnsi(oem), ansi);
}

TEST(TextCodec, Utf8Detection)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"ascii only is not proof", "plain text", false},
        {"cyrillic in utf-8", "\xd0\x9f\xd1\x80\xd0\xb8", true},
        {"bom alone",
         "\xef\xbb\xbf"
         "abc",
         true},
        {"cp1251 cyrillic", "\xcf\xf0\xe8", false},
        {"truncated sequence", "\xd0", false},
        {"overlong slash", "\xc0\xaf", false},
        {"surrogate", "\xed\xa0\x80", false},
        {"four bytes", "\xf0\x9f\x98\x80", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextCodec::looksLikeUtf8(c.bytes), c.utf8);
    }
}

} // namespace
