#include "documents/FileText.h"

#include <gtest/gtest.h>

namespace {

TEST(CombinedTextTest, JoinsWholeLinesWithTheEmptyLinesBetween)
{
    const struct
    {
        const char *document;
        const char *file;
        int emptyLines;
        const char *before;
        const char *after;
    } cases[] = {
        // No empty line: the last line of one and the first of the other stay
        // on lines of their own.
        {"a\nb", "x", 0, "x\na\nb\n", "a\nb\nx\n"},
        {"a", "x\ny", 2, "x\ny\n\n\na\n", "a\n\n\nx\ny\n"},
        // A text that already ends its last line gets no extra empty line.
        {"a\n", "x\n", 1, "x\n\na\n", "a\n\nx\n"},
        // An empty file adds only the empty lines.
        {"a", "", 2, "\n\na\n", "a\n\n\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.document) + " | " + c.file);
        const QString document = QString::fromUtf8(c.document), file = QString::fromUtf8(c.file);
        EXPECT_EQ(CombinedText::fileBefore(document, file, c.emptyLines), QString::fromUtf8(c.before));
        EXPECT_EQ(CombinedText::fileAfter(document, file, c.emptyLines), QString::fromUtf8(c.after));
    }
}

} // namespace
