/*
 * Tests plain-text loading and saving. In the rows, decodePlainText chooses UTF-8 for a BOM or for
 * valid UTF-8 holding non-ASCII bytes, and Windows-1251 for plain ASCII and for invalid UTF-8. It
 * records the first line end and turns every CR LF, CR or LF into LF. PlainTextPieces, given the
 * encoding found for the whole file, must yield in pieces exactly the text decoded whole.
 * encodePlainText must give back the original bytes, BOM and line end included. suggestedFileName
 * and commaText build a file name from a document's first lines.
 */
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
        // True when the bytes began with a UTF-8 byte-order mark; the decoded text never holds it,
        // as the "utf-8 bom cr" row shows.
        bool bom;
    } cases[] = {
        {"cp1251 crlf", "\xcf\xf0\xe8\r\n\xe2\xe5\xf2", u"При\nвет", Kind::Cp1251, false},
        {"utf-8 lf", "\xd0\x9f\xd1\x80\xd0\xb8\n", u"При\n", Kind::Utf8, false},
        {"utf-8 bom cr",
         "\xef\xbb\xbf"
         "a\rb",
         u"a\nb", Kind::Utf8, true},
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

// Decoded a piece at a time, whatever the pieces' size, a file gives the
// text it gives whole: no character, CR LF or BOM cut in two.
TEST(PlainText, PiecesJoinToTheWholeText)
{
    // Mixes characters of two, three and four UTF-8 bytes with all three line ends, so small
    // pieces fall inside characters, surrogate pairs and CR LF pairs.
    const QByteArray utf8 = QStringLiteral("Ж€😀ab\r\nв\rг\n").toUtf8();
    // An empty file, a Windows-1251 text ending in a lone CR, repeated UTF-8, UTF-8 after a BOM, a
    // run of mixed line ends, and a long ASCII run with non-ASCII bytes at its very end.
    const QByteArray inputs[] = {
        QByteArray(),     "\xcf\xf0\xe8\r\n\xe2\xe5\xf2\r\n\r\n\r",
        utf8.repeated(7), "\xef\xbb\xbf" + utf8.repeated(3),
        "\r\r\n\n\r",     QByteArray(5000, 'x') + "\r\n" + QByteArray(3, '\xe0'),
    };
    for (const QByteArray &bytes : inputs) {
        const DecodedText whole = decodePlainText(bytes);
        // Size 1 splits every character and CR LF; sizes 8 to 11 move where boundaries fall; 1 <<
        // 20 exceeds every input, so each arrives as one piece.
        for (const qsizetype pieceSize : {1, 8, 9, 10, 11, 4096, 1 << 20}) {
            SCOPED_TRACE(bytes.left(40).toStdString() + " / " + std::to_string(pieceSize));
            // The reader is given the encoding found by decoding the whole file, so all pieces
            // decode the same way.
            PlainTextPieces pieces(bytes, whole.encoding, pieceSize);
            QString joined;
            int count = 0;
            for (QString piece; pieces.next(piece); ++count) {
                // An empty piece, or one ending in a high surrogate, would mean a boundary split a
                // character in two.
                EXPECT_FALSE(piece.isEmpty());
                EXPECT_FALSE(piece.back().isHighSurrogate());
                joined += piece;
            }
            EXPECT_EQ(joined, whole.text);
            // With 8-byte pieces a file over 64 bytes must come in more than four pieces, so
            // returning everything at once cannot pass.
            if (pieceSize == 8 && bytes.size() > 64) {
                EXPECT_GT(count, 4);
            }
        }
    }
}

TEST(PlainText, WritesCrLfInTheEncodingItCameIn)
{
    // One sample each for Windows-1251, UTF-8 with a BOM and UTF-8 without; each must come back
    // byte for byte.
    const QByteArray samples[] = {QByteArray("\xcf\xf0\xe8\r\n\xe2\xe5\xf2\r\n"),
                                  QByteArray("\xef\xbb\xbf\xd0\x9f\r\n"), QByteArray("\xd0\x9f\xd1\x80\r\n")};
    for (const QByteArray &bytes : samples) {
        DecodedText decoded = decodePlainText(bytes);
        EXPECT_EQ(encodePlainText(decoded.text, decoded.encoding), bytes);
    }
}

TEST(PlainText, WritesBackTheLineEndTheTextCameWith)
{
    using LineEnd = PlainTextEncoding::LineEnd;
    const struct
    {
        QByteArray bytes;
        LineEnd lineEnd;
    } cases[] = {
        {"a\r\nb\r\n", LineEnd::CrLf},
        {"a\nb\n", LineEnd::Lf},
        {"a\rb\r", LineEnd::Cr},
        {"one line", LineEnd::CrLf},
        {"\xd0\xaf\n\xd0\xaf", LineEnd::Lf},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        DecodedText decoded = decodePlainText(c.bytes);
        EXPECT_EQ(decoded.encoding.lineEnd, c.lineEnd);
        // Appending "\nz" shows which line end the encoding writes for an LF. A file with no line
        // end at all ("one line") writes CR LF.
        EXPECT_EQ(encodePlainText(decoded.text + QStringLiteral("\nz"), decoded.encoding),
                  c.bytes + (c.lineEnd == LineEnd::Lf   ? "\nz"
                             : c.lineEnd == LineEnd::Cr ? "\rz"
                                                        : "\r\nz"));
    }
    // The first line end decides for a file that mixes them.
    DecodedText mixed = decodePlainText("a\nb\r\nc");
    // "a\nb\r\nc" is recorded as Lf, so its CR LF comes back as a plain LF.
    EXPECT_EQ(encodePlainText(mixed.text, mixed.encoding), QByteArray("a\nb\nc"));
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
    // Per the rows, characters banned in file names are dropped and leading spaces go. An empty
    // result becomes the default name. Lines are joined by commaText and the name is cut to 19
    // characters: "Очень длинная перва". Two lines give "\"Письмо другу\",x" from commaText, and
    // dropping the quote marks leaves "Письмо другу,x".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(suggestedFileName(c.lines), QString::fromUtf16(c.name));
    }
    // A field with a space gets quotes, and an inner quote is doubled: c"d becomes "c""d".
    EXPECT_EQ(commaText({QStringLiteral("a b"), QStringLiteral("c\"d"), QStringLiteral("e")}),
              QStringLiteral("\"a b\",\"c\"\"d\",e"));
    // Only a space, a control character, a comma or a double quote asks for
    // quotes: an empty line stays empty.
    EXPECT_EQ(commaText({QString(), QStringLiteral("x"), QString(), QStringLiteral("a\tb"), QStringLiteral("y,z")}),
              QStringLiteral(",x,,\"a\tb\",\"y,z\""));
    // An empty first line stays an empty field, so the name starts with a comma instead of falling
    // back to the default.
    EXPECT_EQ(suggestedFileName({QString(), QStringLiteral("Письмо")}), QStringLiteral(",Письмо"));
}

} // namespace
