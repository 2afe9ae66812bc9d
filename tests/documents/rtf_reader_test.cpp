/*
 * Tests the RTF reader against tables of small RTF fragments. Each fragment is checked for its
 * plain text, its character format or its paragraph format through the rtftest helpers load,
 * plainText, describe, formatAt and blockWith. Further tests cover lists that must share or split
 * a QTextList, and inputs built to be deeply nested, unclosed or huge. Large streams must read the
 * same as their repeated parts, and insertion at a cursor must be one undo step. Sample files from
 * the test-data folder are checked too. document() wraps bare bodies so one font and colour table
 * serves every row.
 */
#include "documents/rtf/RtfReader.h"
#include "documents/rtf/RtfWriter.h"
#include "rtf_test_util.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

using namespace rtftest;

namespace {

// Test strings are UTF-8 char literals, and the document's text is a QString.
QString u8(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A body is wrapped in a document whose font table covers the charsets the
// cases need; a case that starts with "{\rtf" is a whole document.
QByteArray document(const QByteArray &b)
{
    // Whole documents pass through untouched, so rows can test headers, font tables and code pages
    // of their own.
    if (b.startsWith("{\\rtf"))
        return b;
    // The body starts under f0 with charset 204, so a bare \'cf reads in Windows-1251, as the
    // second text row expects. Fonts f1 to f9 each carry another charset or code page, and colour
    // 1 is red, shown by describe as fg#ff0000.
    return "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}"
           "{\\f1\\fnil\\fcharset0 Arial;}{\\f2\\fnil\\fcharset161 Arial;}{\\f3\\fnil\\fcharset238 Arial;}"
           "{\\f4\\fnil\\fcharset162 Arial;}{\\f5\\fnil\\fcharset186 Arial;}{\\f6\\fnil\\fcharset2 Symbol;}"
           "{\\f7\\fnil\\fcharset1 Arial;}{\\f8\\fnil\\cpg866\\fcharset0 Arial;}{\\f9\\fnil\\fcharset255 Terminal;}}"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"
           "\\viewkind4\\uc1\\pard\\f0 " +
           b + "}";
}

struct TextCase
{
    const char *name;
    const char *rtf;
    const char *text; // UTF-8; paragraphs joined by '\n'
};

const TextCase kTextCases[] = {
    // Code pages.
    {"ascii", "Hello, world", "Hello, world"},
    {"fcharset 204 is Windows-1251", R"(\'cf\'f0\'e8\'e2\'e5\'f2)", "Привет"},
    {"fcharset 0 is Windows-1252", R"(\f1 caf\'e9 \'80)", "café €"},
    {"fcharset 161 is Windows-1253", R"(\f2\'e1\'e2\'e3)", "αβγ"},
    {"fcharset 238 is Windows-1250", R"(\f3\'e8\'9a)", "čš"},
    {"fcharset 162 is Windows-1254", R"(\f4\'f0\'fe)", "ğş"},
    {"fcharset 186 is Windows-1257", R"(\f5\'e0\'f0)", "ąš"},
    {"symbol charset reads as Windows-1252", R"(\f6\'b7)", "·"},
    {"fcharset 1 follows ansicpg", R"(\f7\'e0)", "а"},
    {"cpg wins over fcharset", R"(\f8\'80)", "А"},
    {"fcharset 255 is the OEM page", R"(\f9\'a0)", "а"},
    {"code page follows the font of the group", R"({\f1\'e9}\'e9)", "éй"},
    {"plain 8-bit bytes", "\xcf\xf0", "Пр"},
    {"1251 maps 0x98 too", R"(\'98)", "\u0098"},
    {"no ansicpg is Windows-1252", R"({\rtf1\ansi \'e9})", "é"},
    {"ansicpg without fonts", R"({\rtf1\ansi\ansicpg1253 \'e1})", "α"},
    {"unknown ansicpg falls back to 1252", R"({\rtf1\ansi\ansicpg99999 \'e9})", "é"},
    {"pc is code page 437", R"({\rtf1\pc \'80})", "Ç"},
    {"mac is Mac Roman", R"({\rtf1\mac \'8e})", "é"},
    {"double-byte Shift-JIS", R"({\rtf1\ansi\ansicpg932 \'82\'a0})", "あ"},
    {"double-byte GBK", R"({\rtf1\ansi\ansicpg936 \'d6\'d0!})", "中!"},

    // \u and its fallback.
    {"unicode", R"(\u1055?\u1088?)", "Пр"},
    {"negative unicode", R"(\u-4064?)", "\uF020"},
    {"surrogate pair as two negative \\u", R"(\u-10179?\u-8704?)", "\U0001F600"},
    {"surrogate pair written unsigned", R"(\uc0 \u55357\uc1 \u56832\'3f!)", "\U0001F600!"},
    {"code point above the BMP", R"(\u128512?)", "\U0001F600"},
    {"lone high surrogate", R"(\u-10179?a)", "\uFFFDa"},
    {"lone low surrogate", R"(\u-8704?a)", "\uFFFDa"},
    {"uc0 skips nothing", R"(\uc0\u1071\u1079 .)", "Яз."},
    {"uc2 skips two hex bytes", R"(\uc2\u1044\'c4\'c4\u1072\'e0\'e0.)", "Да."},
    {"uc1 skips one hex byte", R"(\u1044\'c4\'c4)", "ДД"},
    {"skipping stops at a group end", R"({\uc3\u1044}ab)", "Дab"},
    {"a skipped control word counts as one", R"(\u1044\emdash x)", "Дx"},
    {"a skipped \\bin counts as one", R"(\u1044\bin2 ??x)", "Дx"},
    {"line ends do not count", "\\u1044\r\n?x", "Дx"},
    {"uc is restored by the group end", R"({\uc0\u1044}\u1045?)", "ДЕ"},

    // Control symbols and words that are characters.
    {"no-break space, soft hyphen, no-break hyphen", R"(a\~b\-c\_d)", "a\u00A0b\u00ADc\u2011d"},
    {"escaped braces and backslash", R"(\{x\}\\)", "{x}\\"},
    {"typographic characters", R"(\emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet\emspace\enspace\qmspace)",
     "—–‘’“”•\u2003\u2002\u2005"},
    {"line and tab", R"(a\line b\tab c)", "a\u2028b\tc"},
    {"paragraphs", R"(a\par b)", "a\nb"},
    {"backslash before a line end is \\par", "a\\\nb", "a\nb"},
    {"a tab byte is a tab", "a\tb", "a\tb"},
    {"line ends in the source are not text", "ab\r\ncd", "abcd"},
    {"one delimiter space is eaten", R"(\b  x)", " x"},
    {"a parameter ends at a non-digit", R"(a\b0x)", "ax"},
    {"a hyphen without digits is text", R"(\b-x)", "-x"},
    {"unknown control words are ignored", R"(a\foo b\bar12 c)", "abc"},
    {"unknown groups keep their text", R"(a{\foo b}c)", "abc"},
    {"unknown starred destinations are skipped", R"(a{\*\foo b{c}}d)", "ad"},
    {"destinations that are not text",
     R"(a{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}{\*\generator G;}{\header H}{\footer F})"
     R"({\headerl H}{\footerr F}{\pict\pngblip 0123}{\*\themedata 00}{\*\colorschememapping 00})"
     R"({\*\datastore 00}{\*\latentstyles x}{\*\rsidtbl \rsid1}{\*\xmlnstbl x}{\*\mmathPr x})"
     R"({\*\bkmkstart b}{\*\bkmkend b}{\pntext x}{\listtext 1.}{\nonshppict x}b)",
     "ab"},
    {"field result is kept", R"(a{\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}}b)", "alinkb"},
    {"field instruction without a star", R"({\field{\fldinst PAGE}{\fldrslt 7}})", "7"},
    {"starred field result", R"({\field{\*\fldinst x}{\*\fldrslt r}})", "r"},
    {"hidden text", R"(a\v b\v0 c)", "ac"},
    {"table cells become tabs, rows paragraphs",
     R"(\trowd\cellx100\cellx200 a\cell b\cell\row\trowd c\cell d\cell\row e)", "a\tb\nc\td\ne"},
    {"empty cells", R"(\cell\cell x\cell\row)", "\t\tx"},
    {"\\bin skips raw bytes", R"(a\bin3 }{\b)", "ab"},
    {"\\bin inside a skipped group", R"(a{\pict\bin4 }}{{}b)", "ab"},
    {"sect ends a paragraph with text", R"(a\sect b)", "a\nb"},
    {"sect after par adds nothing", R"(a\par\sect b)", "a\nb"},
    {"paragraph separator character", R"(a\u8233?b)", "a\nb"},
    {"control characters are kept", R"(a\'0bb\'01)", "a\u000Bb\u0001"},
    {"NUL is dropped", R"(a\'00b)", "ab"},
    {"document structure marks cannot be forged", R"(\u-560?\u-559?\u-4?)", "\uFFFD\uFFFD\uFFFD"},

    // The stream's own paragraphs.
    {"last par closes the last paragraph", R"({\rtf1 a\par})", "a"},
    {"an empty last paragraph", R"({\rtf1 a\par\par})", "a\n"},
    {"only a par", R"({\rtf1 \par})", ""},
    {"empty document", R"({\rtf1})", ""},
    {"text after the document's group", R"({\rtf1 a}b)", "a"},

    // Damaged input.
    {"truncated after text", R"({\rtf1 abc)", "abc"},
    {"truncated in a hex escape", R"({\rtf1 a\'4)", "a\x04"},
    {"truncated after a quote", R"({\rtf1 a\')", "a"},
    {"truncated in a control word", R"({\rtf1 a\u-)", "a-"},
    {"truncated after a backslash", R"({\rtf1 a\)", "a"},
    {"truncated in the font table", R"({\rtf1{\fonttbl{\f0 Ari)", ""},
    {"truncated in a skipped group", R"({\rtf1 ab{\*\foo cd)", "ab"},
    {"truncated in a table", R"({\rtf1 a\cell b)", "a\tb"},
    {"truncated in the fallback", R"({\rtf1 \uc5\u1044 ab)", "Д"},
    {"extra closing braces", R"({\rtf1 a}}}}b)", "a"},
    {"wrong hex digits", R"({\rtf1 a\'zzb})", "azzb"},
    {"one hex digit", R"({\rtf1 a\'4zb})",
     "a\x04"
     "zb"},
    {"huge \\bin", R"({\rtf1 a\bin99999999999999999999 bcd})", "a"},
    {"negative \\bin", R"({\rtf1 a\bin-5 b})", "ab"},
    {"absurd \\u", R"({\rtf1 a\u99999999999?b})", "a\uFFFDb"},
    {"absurd \\uc", R"({\rtf1 {\uc99999999\u1044 abc}d})", "Дd"},
};

// Every row goes through document(), so a bare body is read with f0 and the shared tables in
// force.
TEST(RtfReaderTest, ReadsTextOfEachConstruct)
{
    for (const TextCase &c : kTextCases) {
        SCOPED_TRACE(c.name);
        const auto doc = load(document(c.rtf));
        EXPECT_EQ(str(plainText(*doc)), c.text);
    }
}

struct FormatCase
{
    const char *name;
    const char *rtf;
    const char *probe;  // the run holding the first character of this text
    const char *format; // rtftest::describe of its format
};

// describe gives B, I, U and S for bold, italic, underline and strike, then the size in points,
// family, charset, fixed pitch and colours. \fs counts half-points, so \fs30 is 15pt. \fs0 and no
// \fs at all both give the 12pt default, and an absurd \fs is clamped to 1638pt.
const FormatCase kCharacterCases[] = {
    {"plain run", "x", "x", "12pt Arial cs204"},
    {"bold", R"(a\b x\b0 y)", "x", "B 12pt Arial cs204"},
    {"bold off", R"(a\b x\b0 y)", "y", "12pt Arial cs204"},
    {"italic", R"(\i x)", "x", "I 12pt Arial cs204"},
    {"underline", R"(\ul x)", "x", "U 12pt Arial cs204"},
    {"ulnone", R"(\ul a\ulnone x)", "x", "12pt Arial cs204"},
    {"ul0", R"(\ul a\ul0 x)", "x", "12pt Arial cs204"},
    {"double underline is underline", R"(\uldb x)", "x", "U 12pt Arial cs204"},
    {"wave underline is underline", R"(\ulwave x)", "x", "U 12pt Arial cs204"},
    {"underline colour is no underline", R"(\ulc1 x)", "x", "12pt Arial cs204"},
    {"strike", R"(\strike x)", "x", "S 12pt Arial cs204"},
    {"double strike", R"(\striked1 x)", "x", "S 12pt Arial cs204"},
    {"strike0", R"(\strike a\strike0 x)", "x", "12pt Arial cs204"},
    {"size in half-points", R"(\fs30 x)", "x", "15pt Arial cs204"},
    {"size 0 is the default", R"(\fs0 x)", "x", "12pt Arial cs204"},
    {"absurd size is clamped", R"(\fs99999999999 x)", "x", "1638pt Arial cs204"},
    {"font and charset", R"(\f2 x)", "x", "12pt Arial cs161"},
    {"group end restores", R"({\b\i\f2\fs40 a}x)", "x", "12pt Arial cs204"},
    {"plain resets to the default font", R"(\b\i\ul\strike\fs40\f2\cf1\highlight1 a\plain x)", "x", "12pt Arial cs204"},
    {"colour", R"(\cf1 x)", "x", "12pt Arial cs204 fg#ff0000"},
    {"cf0 is automatic", R"(\cf1 a\cf0 x)", "x", "12pt Arial cs204"},
    {"colour missing from the table", R"(\cf99 x)", "x", "12pt Arial cs204"},
    {"highlight", R"(\highlight1 x)", "x", "12pt Arial cs204 bg#ff0000"},
    {"cb is a highlight", R"(\cb1 x)", "x", "12pt Arial cs204 bg#ff0000"},
    {"highlight0 is none", R"(\highlight1 a\highlight0 x)", "x", "12pt Arial cs204"},
    {"fname names the real font", R"({\rtf1{\fonttbl{\f0\fswiss\fcharset204{\*\fname Arial;}Arial CYR;}}\f0 x})", "x",
     "12pt Arial cs204"},
    {"script alias of a font", R"({\rtf1{\fonttbl{\f0\fcharset204 Times New Roman CYR;}}\f0 x})", "x",
     "12pt Times New Roman cs204"},
    {"font name in hex", R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset204 \'ca\'f3\'f0\'f1\'e8\'e2;}}\f0 x})", "x",
     "12pt Курсив cs204"},
    {"font table without groups", R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1\froman Times;}\f1 x})", "x", "12pt Times"},
    {"font entry without a semicolon", R"({\rtf1{\fonttbl{\f0 Georgia}}\f0 x})", "x", "12pt Georgia"},
    {"fixed pitch", R"({\rtf1{\fonttbl{\f0\fmodern\fprq1\fcharset0 Courier New;}}\f0 x})", "x",
     "12pt Courier New cs0 fixed"},
    {"colour table without an automatic entry", R"({\rtf1{\colortbl\red0\green0\blue0;\red255\green0\blue0;}\cf0 x})",
     "x", "12pt fg#000000"},
    {"no font table", R"({\rtf1 x})", "x", "12pt"},
};

TEST(RtfReaderTest, ReadsCharacterFormatting)
{
    for (const FormatCase &c : kCharacterCases) {
        SCOPED_TRACE(c.name);
        const auto doc = load(document(c.rtf));
        // Asserting the probe is present first makes a missing probe fail with the document's
        // whole text.
        ASSERT_GE(plainText(*doc).indexOf(u8(c.probe)), 0) << plainText(*doc).toStdString();
        EXPECT_EQ(str(describe(formatAt(*doc, u8(c.probe)))), c.format);
    }
}

// Word 97 lists: list 7 is bulleted at level 0 and numbered at level 1,
// list 8 lower-alpha, list 9 "no number".
#define LIST_TABLES                                                                                                    \
    R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}{\levelnumbers;}})"           \
    R"({\listlevel\levelnfc0{\leveltext\'02\'01.;}{\levelnumbers\'01;}}\listid7})"                                     \
    R"({\list{\listlevel\levelnfc4}\listid8}{\list{\listlevel\levelnfc255}\listid9}})"                                 \
    R"({\listoverridetable{\listoverride\listid7\listoverridecount0\ls1}{\listoverride\listid8\ls2})"                  \
    R"({\listoverride\ls3\listid9}})"

// Paragraph strings start with the alignment letter, then first-line, left and right indents, then
// a list style with its level counted from 1. Indents are twips divided by 15: \li720 is li48,
// \fi567 is fi37.8, \fi-360 is fi-24. An absurd \li is clamped to li2112.
const FormatCase kParagraphCases[] = {
    {"left by default", "x", "x", "L"},
    {"centred", R"(\qc x)", "x", "C"},
    {"right", R"(\qr x)", "x", "R"},
    {"justified", R"(\qj x)", "x", "J"},
    {"ql after qc", R"(\qc\ql x)", "x", "L"},
    {"indents in twips", R"(\fi567\li720\ri1440 x)", "x", "L fi37.8 li48 ri96"},
    {"hanging indent", R"(\fi-360\li720 x)", "x", "L fi-24 li48"},
    {"absurd indent is clamped", R"(\li99999999999 x)", "x", "L li2112"},
    {"properties last over par", R"(\qc a\par x)", "x", "C"},
    {"pard resets", R"(\qc\li720 a\par\pard x)", "x", "L"},
    {"properties given at the paragraph end", R"(x\qr\par)", "x", "R"},
    {"pn bullet", R"({\pntext\f6\'b7\tab}{\*\pn\pnlvlblt\pnf6\pnindent0{\pntxtb\'b7}}\fi-360\li720 x)", "x",
     "L fi-24 li48 disc1"},
    {"pn decimal", R"({\pntext 1.\tab}{\*\pn\pnlvlbody\pndec{\pntxta.}}x)", "x", "L decimal1"},
    {"pn lower alpha", R"({\*\pn\pnlvlbody\pnlcltr}x)", "x", "L lalpha1"},
    {"pn upper roman", R"({\*\pn\pnucrm\pnlvlbody}x)", "x", "L uroman1"},
    {"pn continuation is no list", R"({\*\pn\pnlvlcont}x)", "x", "L"},
    {"pn lasts over par", R"({\*\pn\pnlvlblt}a\par x)", "x", "L disc1"},
    {"pard ends a pn list", R"({\*\pn\pnlvlblt}a\par\pard x)", "x", "L"},
    {"pn inside a paragraph group (AbiWord)", R"({\ql{\*\pn\pnlvlblt{\pntxtb\bullet}}x\par})", "x", "L disc1"},
    {"ls bullet", LIST_TABLES R"({\listtext\'b7\tab}\ls1\fi-360\li720 x)", "x", "L fi-24 li48 disc1"},
    {"ls level 1 numbered", LIST_TABLES R"(\ls1\ilvl1 x)", "x", "L decimal2"},
    {"ls lower alpha", LIST_TABLES R"(\ls2 x)", "x", "L lalpha1"},
    {"ls level beyond the list's levels", LIST_TABLES R"(\ls2\ilvl5 x)", "x", "L lalpha6"},
    {"ls no-number style is no list", LIST_TABLES R"(\ls3 x)", "x", "L"},
    {"ls wins over pn", LIST_TABLES R"({\*\pn\pnlvlblt}\ls2 x)", "x", "L lalpha1"},
    {"ls without tables is bulleted", R"(\ls4 x)", "x", "L disc1"},
};

TEST(RtfReaderTest, ReadsParagraphFormatting)
{
    for (const FormatCase &c : kParagraphCases) {
        SCOPED_TRACE(c.name);
        const auto doc = load(document(c.rtf));
        // The paragraph holding the probe text; invalid when the probe is absent, and the assert
        // then prints the text.
        const QTextBlock block = blockWith(*doc, u8(c.probe));
        ASSERT_TRUE(block.isValid()) << plainText(*doc).toStdString();
        EXPECT_EQ(str(describe(block)), c.format);
    }
}

TEST(RtfReaderTest, EmptyParagraphKeepsTheFontOfItsMark)
{
    // The second paragraph is empty, yet the \fs40\b set before its \par must stay as its block
    // character format: 20pt bold.
    const auto doc = load(document(R"(a\par\fs40\b\par b)"));
    ASSERT_EQ(str(plainText(*doc)), "a\n\nb");
    EXPECT_EQ(str(describe(doc->findBlockByNumber(1).charFormat())), "B 20pt Arial cs204");
}

TEST(RtfReaderTest, ConsecutiveListParagraphsShareOneList)
{
    // a and b share one \pn list, \pard takes c out of any list, and d brings a \pn of its own.
    const auto doc = load(document(R"(\pard{\*\pn\pnlvlbody\pndec}a\par b\par\pard c\par{\*\pn\pnlvlbody\pndec}d)"));
    ASSERT_EQ(str(plainText(*doc)), "a\nb\nc\nd");
    const QTextList *first = doc->findBlockByNumber(0).textList();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(doc->findBlockByNumber(1).textList(), first);
    EXPECT_EQ(doc->findBlockByNumber(2).textList(), nullptr);
    // Older \pn numbering starts again after a paragraph outside the list.
    ASSERT_NE(doc->findBlockByNumber(3).textList(), nullptr);
    EXPECT_NE(doc->findBlockByNumber(3).textList(), first);
    EXPECT_EQ(doc->findBlockByNumber(3).textList()->itemNumber(doc->findBlockByNumber(3)), 0);
}

TEST(RtfReaderTest, WordListNumberingContinuesAroundANestedLevel)
{
    // Under \ls1 the levels alternate 1, 0, 1. Then d leaves the list and e comes back at level 1.
    // So a, c and e are items 0, 1 and 2 of one numbered list while b sits in another.
    const auto doc = load(document(LIST_TABLES R"(\ls1\ilvl1 a\par\ilvl0 b\par\ilvl1 c\par\pard d\par\ls1\ilvl1 e)"));
    ASSERT_EQ(str(plainText(*doc)), "a\nb\nc\nd\ne");
    const QTextList *numbered = doc->findBlockByNumber(0).textList();
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(doc->findBlockByNumber(2).textList(), numbered);
    EXPECT_EQ(doc->findBlockByNumber(4).textList(), numbered);
    EXPECT_EQ(numbered->itemNumber(doc->findBlockByNumber(4)), 2);
    EXPECT_NE(doc->findBlockByNumber(1).textList(), numbered);
}

TEST(RtfReaderTest, HostileStructureLoadsWithoutRecursion)
{
    // 200000 braces of nesting, built from repeated bytes, so the reader must handle depth without
    // a call per group.
    const int depth = 200000;
    struct Case
    {
        const char *name;
        QByteArray rtf;
        QString text;
    };
    // A 100000-digit parameter and a 100000-letter control word must each be consumed as one
    // token, leaving only a and b as text.
    const Case cases[] = {
        {"deep balanced groups", "{\\rtf1 " + QByteArray(depth, '{') + "x" + QByteArray(depth, '}') + "y}",
         QStringLiteral("xy")},
        {"deep groups never closed", "{\\rtf1 " + QByteArray(depth, '{') + "x", QStringLiteral("x")},
        {"deep skipped groups", "{\\rtf1 a{\\*\\foo " + QByteArray(depth, '{') + "x" + QByteArray(depth, '}') + "}b}",
         QStringLiteral("ab")},
        {"formatting in flattened groups",
         "{\\rtf1 " + QByteArray(depth, '{') + "\\b x" + QByteArray(depth, '}') + "y}", QStringLiteral("xy")},
        {"long digit run", "{\\rtf1 a\\fs" + QByteArray(100000, '9') + " b}", QStringLiteral("ab")},
        {"long control word", "{\\rtf1 a\\" + QByteArray(100000, 'x') + " b}", QStringLiteral("ab")},
        {"many paragraphs", "{\\rtf1 " + QByteArray("\\par ").repeated(20000) + "x}", QString(20000, u'\n') + u'x'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(str(plainText(*load(c.rtf))), str(c.text));
    }
}

// Qt re-lays out a whole list whenever an item joins it: a very long list is
// continued in a new one so that loading stays linear.
TEST(RtfReaderTest, VeryLongListsAreSplit)
{
    // 2500 paragraphs in \ls7 at level 3. No list table is given, so each is bulleted, as the "ls
    // without tables" row shows, and indent() is the level plus one.
    const auto doc = load("{\\rtf1 " + QByteArray("\\ls7\\ilvl3 a\\par ").repeated(2500) + "}");
    ASSERT_EQ(doc->blockCount(), 2500);
    const QTextList *first = doc->findBlockByNumber(0).textList();
    const QTextList *last = doc->findBlockByNumber(2499).textList();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // Blocks 0 to 999 stay in the first list, so the split comes after at least 1000 items.
    EXPECT_EQ(doc->findBlockByNumber(999).textList(), first);
    EXPECT_NE(last, first);
    // The continuation keeps the first list's style and level.
    EXPECT_EQ(last->format().style(), first->format().style());
    EXPECT_EQ(last->format().indent(), 4);
}

// Streams of a megabyte and more are parsed on a second thread while the
// document is built: repeating a body must give its paragraphs repeated, with
// every format, whichever side of a hand-over a run or paragraph falls on.
TEST(RtfReaderTest, LargeDocumentsReadAsTheirParts)
{
    struct Case
    {
        const char *name;
        QByteArray body; // ends with \par, so copies stay apart
        int copies;
    };
    // 6000 copies of the first body and 5 of the second reach a megabyte, while one copy stays
    // under it. Each copy of the second body holds a 300000-byte run and a 70000-byte bold run, so
    // single runs span a hand-over.
    const Case cases[] = {
        {"formats, lists and Cyrillic",
         R"(\pard\qj\fi567 \'cf\'f0\'e8\'e2\'e5\'f2 {\b\cf1 bold red} plain\tab\u960?\line )"
         R"({\i\f1 caf\'e9}\par\pard\ls1\ilvl1 item\par\pard{\*\pn\pnlvlblt}\fi-360\li720 dot\par )"
         R"(\pard\qc{\fs32 big}\par\pard\par )",
         6000},
        {"runs longer than a hand-over",
         "\\pard " + QByteArray(300000, 'x') + "{\\b " + QByteArray(70000, 'y') + "}\\par ", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray one = document(LIST_TABLES + c.body);
        const QByteArray many = document(LIST_TABLES + c.body.repeated(c.copies));
        // These bounds put the single copy below a megabyte and the repeated stream at or above
        // it, so only the repeated stream is read on the second thread.
        ASSERT_LT(one.size(), 1 << 20);
        ASSERT_GE(many.size(), 1 << 20);
        // The signature of one copy, repeated copies times, is what the whole stream must give.
        const QStringList part = signature(*load(one));
        QStringList expected;
        for (int i = 0; i < c.copies; ++i)
            expected += part;
        const QStringList read = signature(*load(many));
        ASSERT_EQ(read.size(), expected.size());
        // ASSERT stops at the first differing line and names its index, instead of flooding the
        // output.
        for (qsizetype i = 0; i < read.size(); ++i)
            ASSERT_EQ(str(read[i]), str(expected[i])) << "line " << i;
    }
}

TEST(RtfReaderTest, GarbageAfterTheHeaderLoads)
{
    // Every byte value but the one that would end the document early, in
    // patterns that hit escapes, groups and \bin; the larger one is parsed on
    // the second thread.
    for (const int size : {20000, 3 << 20}) {
        SCOPED_TRACE(size);
        QByteArray garbage = "{\\rtf1";
        garbage.reserve(size + 64);
        for (int i = 0; i < size; ++i) {
            // A fixed formula over i gives the same bytes on every run, so a failure can be
            // repeated.
            const char c = char((i * 7919 + (i >> 3)) & 0xFF);
            // Each '}' becomes '{', so the group opened by the header is never closed early.
            garbage += c == '}' ? '{' : c;
        }
        garbage += "\\bin7 {\\'\\u-\\*\\uc9\\u1\\'f";
        const auto doc = load(garbage);
        // Only that loading finishes with at least one block is checked; the text of garbage is
        // not.
        EXPECT_GE(doc->blockCount(), 1);
    }
}

TEST(RtfReaderTest, RecognisesRtf)
{
    struct Case
    {
        QByteArray bytes;
        bool rtf;
    };
    // Leading whitespace is allowed and "{\rtf" alone is enough. A BOM, other leading bytes, upper
    // case or a space after the brace are refused.
    const Case cases[] = {
        {"{\\rtf1\\ansi}", true}, {" \t\r\n{\\rtf1", true},       {"{\\rtf", true},    {"", false},
        {"{\\rt", false},         {"\xEF\xBB\xBF{\\rtf1", false}, {"x{\\rtf1", false}, {"{\\RTF1", false},
        {"{ \\rtf1", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(isRtf(c.bytes), c.rtf);
    }
}

TEST(RtfReaderTest, NonRtfIsRefusedAndLeavesTheDocument)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("keep"));
    QTextCursor cursor(&doc);
    // A header that appears later in the bytes does not count: readRtf returns false and the
    // document keeps its text.
    EXPECT_FALSE(readRtf("plain {\\rtf1 text}", cursor));
    EXPECT_EQ(str(doc.toPlainText()), "keep");
}

// Pasting: the first pasted paragraph takes the stream's format, the rest
// of the target paragraph keeps its own.
TEST(RtfReaderTest, InsertsIntoTextAtTheCursor)
{
    struct Case
    {
        const char *name;
        const char *rtf;
        const char *text;
        const char *blocks; // describe() of each block, joined by '/'
    };
    // In "a paragraph and a partial one", x ends a paragraph and takes \qr as R, while y joins CD
    // in the centred target paragraph, which stays C.
    const Case cases[] = {
        {"inline text keeps the target paragraph", R"({\rtf1\qr x})", "ABxCD", "C"},
        {"a paragraph and a partial one", R"({\rtf1\qr x\par y})", "ABx\nyCD", "R/C"},
        {"a closing par is a real break", R"({\rtf1\qr x\par})", "ABx\nCD", "R/C"},
        {"two breaks", R"({\rtf1 x\par\par})", "ABx\n\nCD", "L/L/C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextBlockFormat centred;
        // The target is centred, so each block's letter shows whether it took the stream's format
        // or kept the target's C.
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
        cursor.insertText(QStringLiteral("ABCD"));
        // Between B and C.
        cursor.setPosition(2);
        ASSERT_TRUE(readRtf(c.rtf, cursor));
        EXPECT_EQ(str(plainText(doc)), c.text);
        QStringList blocks;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            blocks << describe(b);
        EXPECT_EQ(str(blocks.join(u'/')), c.blocks);
    }
}

TEST(RtfReaderTest, ReplacesTheSelectionAsOneUndoStep)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("ABCD"));
    QTextCursor cursor(&doc);
    cursor.setPosition(1);
    // Selects BC, positions 1 to 3, which the pasted text replaces.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    ASSERT_TRUE(readRtf(R"({\rtf1 x\par y\par z})", cursor));
    EXPECT_EQ(str(plainText(doc)), "Ax\ny\nzD");
    // A, x, break, y, break, z fill positions 0 to 5, so the cursor rests at 6.
    EXPECT_EQ(cursor.position(), 6); // after the inserted text
    // One undo removes all three pasted paragraphs and brings BC back, so the paste was a single
    // edit block.
    doc.undo();
    EXPECT_EQ(str(plainText(doc)), "ABCD");
}

// Turns every run of whitespace, Unicode spaces included, into one space and drops space at both
// ends, so only words and their order are compared.
QString wordsOf(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.split(space, Qt::SkipEmptyParts).join(u' ');
}

// LibreOffice's text shows list markers; the document keeps them in its
// list format, not in the text.
QString expectedWords(const QString &text)
{
    // A marker is a number followed by '.' or ')', or one of three bullet signs. It must follow
    // whitespace at a line start and be followed by whitespace. It is replaced by a space.
    static const QRegularExpression marker(QStringLiteral("^\\s+(\\d+[.)]|[•◦▪])\\s"),
                                           QRegularExpression::MultilineOption |
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString withoutMarkers = text;
    withoutMarkers.replace(marker, QStringLiteral(" "));
    return wordsOf(withoutMarkers);
}

QString sampleRtfDir()
{
    return QStringLiteral(LETTRIX_TESTDATA_DIR "/rtf/samples");
}

// A missing or unreadable file gives an empty array, which the sample tests treat as a failure.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RtfReaderTest, ReadsTheWordsOfRealDocuments)
{
    const QDir dir(sampleRtfDir());
    // Each .rtf sample is paired with a .txt of the same base name; chopped(4) strips ".rtf".
    const QStringList files = dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray rtf = readFile(dir.filePath(name));
        const QString expected = QString::fromUtf8(readFile(dir.filePath(name.chopped(4) + QStringLiteral(".txt"))));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(str(wordsOf(plainText(*load(rtf)))), str(expectedWords(expected)));
    }
}

// nullptr for a missing or empty sample, so the caller's ASSERT_TRUE fails instead of checking an
// empty document.
std::unique_ptr<QTextDocument> loadShared(const char *name)
{
    const QByteArray rtf = readFile(sampleRtfDir() + u'/' + QLatin1StringView(name));
    return rtf.isEmpty() ? nullptr : load(rtf);
}

struct Expectation
{
    const char *probe;
    const char *block; // describe() of its paragraph; nullptr: not checked
    const char *chars; // describe() of its first character; nullptr: not checked
};

// Only non-null fields are checked; the ASSERT on the block ends this helper at a missing probe,
// leaving the later expectations unchecked.
void checkAll(const QTextDocument &doc, std::initializer_list<Expectation> expectations)
{
    for (const Expectation &e : expectations) {
        SCOPED_TRACE(e.probe);
        const QTextBlock block = blockWith(doc, u8(e.probe));
        ASSERT_TRUE(block.isValid());
        if (e.block) {
            EXPECT_EQ(str(describe(block)), e.block);
        }
        if (e.chars) {
            EXPECT_EQ(str(describe(formatAt(doc, u8(e.probe)))), e.chars);
        }
    }
}

TEST(RtfReaderTest, ReadsTheFormattingOfARichEditLetter)
{
    const auto doc = loadShared("richedit-letter.rtf");
    ASSERT_TRUE(doc);
    checkAll(*doc, {
                       {"Заявление", "C", "B 16pt Times New Roman cs204"},
                       {"Директору", "L", "10pt Times New Roman cs204"},
                       {"Прошу", "J fi37.8", "10pt Times New Roman cs204"},
                       {"14", nullptr, "I 10pt Times New Roman cs204"},
                       {"28", nullptr, "U 10pt Times New Roman cs204"},
                       {"Приложения", "L li48", "10pt Times New Roman cs204 fg#0000ff"},
                       {"график", "L fi-24 li72 disc1", "10pt Times New Roman cs204"},
                       {"служебная", "L fi-24 li72 disc1", nullptr},
                       {"Дата", "R", nullptr},
                       {"Подпись", "R", "S 10pt Times New Roman cs204"},
                       {"_", nullptr, "9pt Courier New cs0 fg#800000"},
                       {"Итого", "L", nullptr},
                   });
    // The two bulleted items must belong to one list.
    EXPECT_EQ(blockWith(*doc, u8("график")).textList(), blockWith(*doc, u8("служебная")).textList());
    // \line becomes U+2028, which keeps Дата and Подпись in one paragraph, with a tab before the
    // date.
    EXPECT_TRUE(plainText(*doc).contains(u8("Дата:\t12.12.2026\u2028Подпись")));
}

TEST(RtfReaderTest, ReadsTheFormattingOfALibreOfficeMemo)
{
    const auto doc = loadShared("lo-memo.rtf");
    ASSERT_TRUE(doc);
    checkAll(*doc, {
                       {"Служебная записка", "L", "B 24pt DejaVu Serif cs0"},
                       {"Уважаемый", nullptr, "14pt Times New Roman cs0"},
                       {"Иван", nullptr, "B 14pt Times New Roman cs0"},
                       {"Сообщаю", "J fi47.2667", "12pt DejaVu Serif cs0"},
                       {"отчёт за", nullptr, "I 12pt DejaVu Serif cs0"},
                       {"подписать", nullptr, "U 12pt DejaVu Serif cs0"},
                       {"больше", nullptr, "S 12pt DejaVu Serif cs0"},
                       {"Первый шаг", "L fi-18.8667 li47.2667 decimal1", nullptr},
                       {"вложенный", "L fi-18.8667 li94.5333 disc2", nullptr},
                       {"Третий шаг", "L fi-18.8667 li47.2667 decimal1", nullptr},
                       {"отчёт на сайте", nullptr, "U 12pt DejaVu Serif cs0 fg#000080"},
                       {"Зелёный", "C", "18pt DejaVu Serif cs0 fg#008000"},
                       {"Справа", "R", "10pt Courier New cs0"},
                       {"Отступы", "L li113.4 ri75.6", nullptr},
                   });
    // The two numbered items share one list although a nested level-2 item stands between them.
    EXPECT_EQ(blockWith(*doc, u8("Первый")).textList(), blockWith(*doc, u8("Третий")).textList());
    // Table cells come out as tabs and rows as paragraphs, as the table text row shows.
    EXPECT_TRUE(plainText(*doc).contains(u8("№\tСтатья\tСумма, ₽\n1\tБумага\t1 200,50")));
}

TEST(RtfReaderTest, ReplaysInputsThatOnceBrokeTheReader)
{
    // Every file in the rtf/fuzz data folder is read as it stands, whatever its name.
    const QDir dir(QStringLiteral(LETTRIX_TESTDATA_DIR "/rtf/fuzz"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = readFile(dir.filePath(name));
        QTextDocument doc;
        QTextCursor cursor(&doc);
        // readRtf succeeds exactly when isRtf accepts the bytes; on refusal the document stays
        // empty for the round trip below.
        EXPECT_EQ(readRtf(bytes, cursor), isRtf(bytes));
        // What was read must survive a write and a second read.
        const QString text = plainText(doc);
        EXPECT_EQ(str(plainText(*load(writeRtf(doc)))), str(text));
    }
}

} // namespace
