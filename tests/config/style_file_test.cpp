/*
 * Checks the Base64 codec, the text form of a menu style file and the in-memory IniFile that reads
 * it back. A style goes from plainText through IniFile::fromText into readColoursAndFlags and
 * readInfo, and encoded is the Base64 of that same text. The decoding cases pin where a stream
 * stops being read. The password cases pin that passwordMatches compares against the Code line,
 * the nineteenth of the text.
 */
#include "config/Base64.h"
#include "config/IniFile.h"
#include "config/StyleFile.h"
#include "config/TextCodec.h"

#include <gtest/gtest.h>

namespace {

// One example for the codec: the plain bytes, their encoded form, and a label printed when the
// case fails.
struct Base64Case
{
    const char *name;
    QByteArray plain;
    QByteArray encoded;
};

// Hex with spaces, so a failed comparison prints every byte readably, zero bytes and high bytes
// included.
std::string show(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

} // namespace

TEST(Base64, EncodesAndDecodesEveryPaddingLength)
{
    // One case per padding length: 0 bytes give nothing, 1 byte gives two characters and "==", 2
    // give three and "=", 3 give four. Further cases cover the alphabet's last two characters '+'
    // and '/', Windows-1251 bytes and a CR LF line end.
    const Base64Case cases[] = {
        {"empty", QByteArray(), QByteArray()},
        {"one byte: two characters and ==", "M", "TQ=="},
        {"two bytes: three characters and =", "Ma", "TWE="},
        {"three bytes: no padding", "Man", "TWFu"},
        {"all of the alphabet's ends", QByteArray::fromHex("fbff bf00"), "+/+/AA=="},
        {"Cyrillic in Windows-1251", TextCodec::toCp1251(u"Тёмный стиль"), "0rjs7fvpIPHy6Ov8"},
        {"a style line with CR LF", "Code=\r\n", "Q29kZT0NCg=="},
    };
    for (const Base64Case &c : cases) {
        EXPECT_EQ(Base64::encode(c.plain), c.encoded) << c.name;
        EXPECT_EQ(show(Base64::decode(c.encoded)), show(c.plain)) << c.name;
    }
}

TEST(Base64, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet)
{
    // Here plain is what decode must return. An input whose length is not a multiple of four
    // yields nothing at all. Otherwise '=' or any other character outside the alphabet ends the
    // output: "TWE=TWFu" gives "Ma" and the "TWFu" after it is ignored, "TWFu=AAA" gives "Man" and
    // one zero byte, and "TWFuTQ!!" gives "ManM".
    const Base64Case cases[] = {
        {"a length that is not a multiple of four", QByteArray(), "TWFuT"},
        {"a single character", QByteArray(), "T"},
        {"a line break at the end makes the length wrong", QByteArray(), "TWFu\r\n"},
        {"two characters and ==: one byte", "M", "TQ=="},
        {"three characters and =: two bytes", "Ma", "TWE="},
        {"nothing after the stop is read", "Ma", "TWE=TWFu"},
        {"a stop in the first place of a group still yields one byte", QByteArray("Man\0", 4), "TWFu=AAA"},
        {"a stop in the second place yields one byte",
         "Man"
         "M",
         "TWFuTQ!!"},
        {"a blank stops as well",
         "Man"
         "Ma",
         "TWFuTWE "},
    };
    for (const Base64Case &c : cases)
        EXPECT_EQ(show(Base64::decode(c.encoded)), show(c.plain)) << c.name;
}

namespace {

// The editor's start: all white but the menu bar, the flags off, no texts.
MenuStyle startStyle()
{
    MenuStyle style;
    // Pointers let one loop set all eight colour fields. In the expected text below, each of them
    // appears as 16777215.
    for (int *colour : {&style.checkedColor, &style.color, &style.disabledColor, &style.iconBackColor,
                        &style.selectBorderColor, &style.selectColor, &style.selectFontColor, &style.separatorColor})
        *colour = MenuStyle::White;
    style.menuBarColor = MenuStyle::SystemMenuBar;
    return style;
}

} // namespace

TEST(StyleFileText, IsTheTwentyLinesWithCrLf)
{
    // Three sections and twenty lines, each ending in CR LF. The flags are written as 0 when off,
    // and every Info key is empty for a default StyleInfo. The key names are written exactly as
    // they stand here.
    const QByteArray expected = "[Style]\r\n"
                                "CheckedColor=16777215\r\n"
                                "Color=16777215\r\n"
                                "DisabledColor=16777215\r\n"
                                "IconBackColor=16777215\r\n"
                                "MenuBarColor=-16777186\r\n"
                                "SelectBorderColor=16777215\r\n"
                                "SelectColor=16777215\r\n"
                                "SelectFontColor=16777215\r\n"
                                "SeparatorColor=16777215\r\n"
                                "[Settings]\r\n"
                                "Gradient=0\r\n"
                                "FlatMenu=0\r\n"
                                "[Info]\r\n"
                                "Name=\r\n"
                                "Ver=\r\n"
                                "Avtor=\r\n"
                                "Date=\r\n"
                                "Code=\r\n"
                                "About=\r\n";
    EXPECT_EQ(StyleFile::plainText(startStyle(), StyleInfo{}), expected);
    // encoded must equal the Base64 of plainText and be one unbroken line.
    EXPECT_EQ(StyleFile::encoded(startStyle(), StyleInfo{}), Base64::encode(expected));
    EXPECT_FALSE(StyleFile::encoded(startStyle(), StyleInfo{}).contains('\n'));

    MenuStyle flags = startStyle();
    flags.gradient = true;
    // The fields are positional, and the fifth is the one written on the Code= line.
    const QByteArray text = StyleFile::plainText(
        flags, {QStringLiteral("Тёмный"), QStringLiteral("1.0"), {}, {}, QStringLiteral("секрет"), {}});
    // A flag that is on is written as -1, not 1.
    EXPECT_TRUE(text.contains("Gradient=-1\r\nFlatMenu=0\r\n"));
    EXPECT_TRUE(text.contains("Name=" + TextCodec::toCp1251(u"Тёмный") + "\r\n"));
    // Splitting on '\n' leaves the '\r' on each piece. Index 18 is the nineteenth line: [Style],
    // nine colours, [Settings], two flags, [Info], Name, Ver, Avtor, Date, and then Code.
    EXPECT_EQ(text.split('\n').value(18), "Code=" + TextCodec::toCp1251(u"секрет") + "\r");
}

TEST(StyleFileText, ReadsBackWhatItWroteAndKeepsWhatIsMissing)
{
    MenuStyle written = startStyle();
    written.color = 0x2B2B2B;
    // A value with its top bit set is a negative int; the round trip must keep it unchanged.
    written.selectColor = int(0xFF00000D);
    written.flatMenu = true;
    const StyleInfo info{
        QStringLiteral("Тёмный"), QStringLiteral("2"), QStringLiteral("Автор"), QStringLiteral("12.12.2026"), {},
        QStringLiteral("О стиле")};
    const IniFile text = IniFile::fromText(StyleFile::plainText(written, info));
    MenuStyle read;
    StyleFile::readColoursAndFlags(text, read);
    StyleInfo readInfo;
    StyleFile::readInfo(text, readInfo);
    EXPECT_EQ(read, written);
    EXPECT_EQ(readInfo, info);

    // A style without a colour leaves the reader's value as it was.
    const IniFile partial = IniFile::fromText("[Style]\r\nColor=255\r\n[Settings]\r\nGradient=1\r\n");
    MenuStyle kept;
    kept.separatorColor = 12345;
    StyleFile::readColoursAndFlags(partial, kept);
    EXPECT_EQ(kept.color, 255);
    EXPECT_EQ(kept.separatorColor, 12345);
    EXPECT_TRUE(kept.gradient);
    // FlatMenu is absent, so the default-constructed value stays as it was.
    EXPECT_FALSE(kept.flatMenu);
}

TEST(StyleFilePassword, IsLineNineteenExactly)
{
    const QByteArray open = StyleFile::plainText(startStyle(), StyleInfo{});
    // A text with an empty Code line accepts only the empty password.
    EXPECT_TRUE(StyleFile::passwordMatches(open, QString()));
    EXPECT_FALSE(StyleFile::passwordMatches(open, QStringLiteral("x")));

    StyleInfo locked;
    locked.password = QStringLiteral("Пароль");
    const QByteArray closed = StyleFile::plainText(startStyle(), locked);
    EXPECT_TRUE(StyleFile::passwordMatches(closed, QStringLiteral("Пароль")));
    // The comparison is case-sensitive.
    EXPECT_FALSE(StyleFile::passwordMatches(closed, QStringLiteral("пароль")));
    EXPECT_FALSE(StyleFile::passwordMatches(closed, QString()));
    // Nothing decoded: no line 19, so no password fits, not even none.
    EXPECT_FALSE(StyleFile::passwordMatches(QByteArray(), QString()));
}

TEST(IniFileFromText, ReadsInMemoryAndWritesNothing)
{
    const QString section = QStringLiteral("Info");
    const QString name = QStringLiteral("Name");
    const QString version = QStringLiteral("Ver");
    // A text-built IniFile has no path, but reads and writes keys in memory.
    IniFile text = IniFile::fromText("[Info]\r\nName=Abc\r\n");
    EXPECT_EQ(text.readString(section, name, {}), QStringLiteral("Abc"));
    EXPECT_TRUE(text.path().isEmpty());
    text.writeString(section, version, QStringLiteral("2"));
    EXPECT_EQ(text.readString(section, version, {}), QStringLiteral("2"));
    // commit still reports success, although there is no file to write.
    EXPECT_TRUE(text.commit());
}
