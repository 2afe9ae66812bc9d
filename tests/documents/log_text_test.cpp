/*
 * Checks LogText's round trip on each row. File bytes read into edit-area text with every line end
 * turned into LF. Saving writes CR LF after every line, including a last line that had none.
 * lineCount counts lines as the edit control does.
 */
#include "config/TextCodec.h"
#include "documents/LogText.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTextTest, FileToAreaAndBackKeepsTheLinesAsTheEditControlDoes)
{
    const struct
    {
        const char *name;
        QByteArray file;
        QString area;
        QByteArray saved;
        // A trailing line end starts no new line: "a\r\nb\r\n" counts 2, a lone "\r\n" counts 1,
        // and an empty line between two others counts.
        int lines;
    } cases[] = {
        {"empty", "", QString(), "", 0},
        {"crlf lines", "a\r\nb\r\n", QStringLiteral("a\nb\n"), "a\r\nb\r\n", 2},
        {"last line without its end gets one", "a\r\nb", QStringLiteral("a\nb"), "a\r\nb\r\n", 2},
        {"lf and lone cr end lines too", "a\nb\rc", QStringLiteral("a\nb\nc"), "a\r\nb\r\nc\r\n", 3},
        {"one empty line", "\r\n", QStringLiteral("\n"), "\r\n", 1},
        {"empty lines inside count", "a\r\n\r\nb\r\n", QStringLiteral("a\n\nb\n"), "a\r\n\r\nb\r\n", 3},
        {"windows-1251", TextCodec::toCp1251(u"Открыт файл: C:\\письмо.txt\r\n"),
         QStringLiteral("Открыт файл: C:\\письмо.txt\n"), TextCodec::toCp1251(u"Открыт файл: C:\\письмо.txt\r\n"), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogText::fromFile(c.file), c.area);
        EXPECT_EQ(LogText::toFile(c.area), c.saved);
        EXPECT_EQ(LogText::lineCount(c.area), c.lines);
    }
}

} // namespace
