#include "documents/PlainText.h"
#include "documents/SuggestedName.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainText, DecodesByContentAndAnyLineEnd)
{
    using Kind = PlainTextEncoding::Kind;
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char16_t *text;
        Kind kind;
        bool bom;
    } cases[] = {
        {"cp1251 crlf", "\xcf\xf0\xe8\r\n\xe2\xe5\xf2", u"При\nвет", Kind::Cp1251, false},
        {"utf-8 lf", "\xd0\x9f\xd1\x80\xd0\xb8\n", u"При\n", Kind::Utf8, false},
        {"utf-8 bom cr", "\xef\xbb\xbf" "a\rb", u"a\nb", Kind::Utf8, true},
        {"ascii", "plain\r\n\r\nend", u"plain\n\nend", Kind::Cp1251, false},
        {"invalid utf-8 is cp1251", "\xd0\x9f\xff", u"Рџя", Kind::Cp1251, false},
        {"0x98 survives", "\x98", u"\u0098", Kind::Cp1251, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText decoded = decodePlainText(c.bytes);
        EXPECT_EQ(decoded.text, QString::fromUtf16(c.text));
        EXPECT_EQ(decoded.encoding.kind, c.kind);
        EXPECT_EQ(decoded.encoding.bom, c.bom);
    }
}

TEST(PlainText, WritesCrLfInTheEncodingItCameIn)
{
    const QByteArray samples[] = {QByteArray("\xcf\xf0\xe8\r\n\xe2\xe5\xf2\r\n"),
                                  QByteArray("\xef\xbb\xbf\xd0\x9f\r\n"), QByteArray("\xd0\x9f\xd1\x80\r\n")};
    for (const QByteArray &bytes : samples) {
        DecodedText decoded = decodePlainText(bytes);
        EXPECT_EQ(encodePlainText(decoded.text, decoded.encoding), bytes);
    }
}

TEST(SuggestedName, FollowsTheMsWordRule)
{
    const struct
    {
        QStringList lines;
        const char16_t *name;
    } cases[] = {
        {{QStringLiteral("a/b:c")}, u"abc"},
        {{QString()}, u"Новый файл"},
        {{}, u"Новый файл"},
        {{QStringLiteral("Письмо другу"), QStringLiteral("x")}, u"Письмо другу,x"},
        {{QStringLiteral("   ***")}, u"Новый файл"},
        {{QStringLiteral("Очень длинная первая строка письма")}, u"Очень длинная перва"},
        {{QStringLiteral("say \"hi\"")}, u"say hi"},
        {{QStringLiteral("<a|b>?")}, u"ab"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(suggestedFileName(c.lines), QString::fromUtf16(c.name));
    }
    EXPECT_EQ(commaText({QStringLiteral("a b"), QStringLiteral("c\"d"), QStringLiteral("e")}),
              QStringLiteral("\"a b\",\"c\"\"d\",e"));
}

} // namespace
