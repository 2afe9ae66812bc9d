/*
 * Tests IniFile, the reader and writer of the settings file. It reads typed values with fallbacks
 * and keeps the rest of the file untouched when writing. Text is stored as Windows-1251, with an
 * escape for characters that code page cannot hold. The TempSettingsFile fixture gives a path plus
 * store() and stored() to set and inspect the raw bytes. Writes stay pending in the object and go
 * to disk on commit() or destruction, as one new file renamed over the old one. Every read and
 * commit starts from what is on disk at that moment, so another writer's keys are neither missed
 * nor lost. The report callback is called once per replace attempt, with an empty error on
 * success.
 */
#include "config/IniFile.h"
#include "config/TextCodec.h"
#include "support/TempSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using IniFileTest = TempSettingsFile;

// The explicit length keeps the leading NUL byte, which would otherwise end the array at once.
// Only the later well-formed [Form] section should be found in it.
const char kJunkBytes[] = "\x00\xff[Form\x01\r\n=\r\n\xfe=\xfd\r\n[Form]\r\nLeft=6";
const QByteArray kJunk(kJunkBytes, sizeof(kJunkBytes) - 1);

// def serves as the integer fallback and, as def != 0, as the bool fallback. integer and boolean
// are the expected results of the two reads.
struct ReadCase
{
    const char *name;
    QByteArray file;
    const char16_t *section;
    const char16_t *key;
    int def;
    int integer;
    bool boolean;
};

TEST_F(IniFileTest, TypedReadsFollowTheStoredTextOrTheDefault)
{
    // Any nonzero number reads as true. Text that is not a whole number, is empty or overflows
    // int, like 99999999999, gives the fallback. "$1F" is hexadecimal and gives 31.
    const ReadCase cases[] = {
        {"plain integer", "[Form]\r\nLeft=215\r\n", u"Form", u"Left", 7, 215, true},
        {"negative colour", "[Font]\r\nColor=-16777208\r\n", u"Font", u"Color", 0, -16777208, true},
        {"bool two is true", "[Form]\r\nOne=2\r\n", u"Form", u"One", 0, 2, true},
        {"bool minus one is true", "[Form]\r\nOne=-1\r\n", u"Form", u"One", 0, -1, true},
        {"zero", "[Form]\r\nOne=0\r\n", u"Form", u"One", 1, 0, false},
        {"text is the default", "[Form]\r\nOne=abc\r\n", u"Form", u"One", 1, 1, true},
        {"text after digits is the default", "[Form]\r\nLeft=12px\r\n", u"Form", u"Left", 5, 5, true},
        {"empty value is the default", "[Form]\r\nLeft=\r\n", u"Form", u"Left", 9, 9, true},
        {"blanks around are ignored", "[Form]\r\n  Left  =  42  \r\n", u"Form", u"Left", 0, 42, true},
        {"hexadecimal", "[Form]\r\nLeft=$1F\r\n", u"Form", u"Left", 0, 31, true},
        {"overflow is the default", "[Form]\r\nLeft=99999999999\r\n", u"Form", u"Left", 3, 3, true},
        {"missing key", "[Form]\r\nLeft=1\r\n", u"Form", u"Top", 158, 158, true},
        {"missing section", "[Form]\r\nLeft=1\r\n", u"Tray", u"Left", 0, 0, false},
        {"section and key ignore case", "[fORM]\r\nlEfT=77\r\n", u"Form", u"LEFT", 0, 77, true},
        {"first of duplicate keys", "[Form]\r\nLeft=1\r\nLeft=2\r\n", u"Form", u"Left", 0, 1, true},
        {"LF and CR line ends", "[Form]\nA=1\rLeft=8\n", u"Form", u"Left", 0, 8, true},
        {"line without equals is skipped", "[Form]\r\ngarbage\r\nLeft=4\r\n", u"Form", u"Left", 0, 4, true},
        {"binary junk", kJunk, u"Form", u"Left", 0, 6, true},
        {"key of another section", "[Tray]\r\nLeft=1\r\n[Form]\r\nTop=2\r\n", u"Form", u"Left", 5, 5, true},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same temporary file, and a new IniFile is opened on it.
        store(c.file);
        const IniFile ini(path());
        const QString section = QString::fromUtf16(c.section);
        const QString key = QString::fromUtf16(c.key);
        EXPECT_EQ(ini.readInteger(section, key, c.def), c.integer);
        // The bool read must agree with the integer read. For "missing section" the fallback 0
        // gives false, and for "text is the default" the fallback 1 gives true.
        EXPECT_EQ(ini.readBool(section, key, c.def != 0), c.boolean);
    }
}

TEST_F(IniFileTest, MissingOrUnreadableFileGivesDefaultsAndIsCreatedByTheFirstWrite)
{
    // Reading a missing file gives fallbacks and does not create it.
    IniFile ini(path());
    EXPECT_EQ(ini.readString(QStringLiteral("Form"), QStringLiteral("First"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_FALSE(QFile::exists(path()));
    ini.writeString(QStringLiteral("Form"), QStringLiteral("First"), QStringLiteral("12.12.2026 в 10:00:00"));
    ASSERT_TRUE(ini.commit());
    // The first commit creates the file with CRLF line ends and Windows-1251 bytes.
    EXPECT_EQ(stored(), TextCodec::toCp1251(u"[Form]\r\nFirst=12.12.2026 в 10:00:00\r\n"));
}

TEST_F(IniFileTest, SectionNamesKeepTheirNumeroSignByteForByte)
{
    const QString bar1 = QStringLiteral("Tool Bar №1");
    IniFile ini(path());
    ini.writeBool(bar1, QStringLiteral("Button3"), true);
    ASSERT_TRUE(ini.commit());
    // Section names are matched as Windows-1251 bytes, so the numero sign must be stored as the
    // byte 0xB9.
    EXPECT_TRUE(stored().contains("[Tool Bar \xB9"
                                  "1]"));
    EXPECT_TRUE(IniFile(path()).readBool(bar1, QStringLiteral("Button3"), false));
    // "No" written with Latin letters, or another byte in place of 0xB9, is a different section.
    store("[Tool Bar No1]\r\nButton3=1\r\n[Tool Bar \xB2"
          "1]\r\nButton3=1\r\n");
    // Neither section in this file matches, so the fallback false is returned.
    EXPECT_FALSE(IniFile(path()).readBool(bar1, QStringLiteral("Button3"), false));
}

TEST_F(IniFileTest, WritesKeepEverythingElseOfTheFile)
{
    // The stored file holds a comment, a line with no '=' and a blank line, all of which must
    // survive.
    store("; comment\r\n[Form]\r\nLeft=1\r\njunk line\r\n\r\n[Tray]\r\nTray=1\r\n");
    IniFile ini(path());
    ini.writeInteger(QStringLiteral("form"), QStringLiteral("LEFT"), 5); // keeps "Left"
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Top"), 6);  // into [Form]
    ini.writeBool(QStringLiteral("Hot"), QStringLiteral("Hot1"), false); // new section at the end
    ASSERT_TRUE(ini.commit());
    // An existing key keeps its stored spelling, and a new key goes after the last line of its
    // section, before the blank line. A new section is appended after an added blank line.
    EXPECT_EQ(stored(), QByteArray("; comment\r\n[Form]\r\nLeft=5\r\njunk line\r\nTop=6\r\n\r\n[Tray]\r\nTray=1\r\n\r\n"
                                   "[Hot]\r\nHot1=0\r\n"));
}

TEST_F(IniFileTest, ValuesStayOnOneLineAndRoundTripCyrillic)
{
    IniFile ini(path());
    // The CR and LF can't stay on one line, so each becomes a blank, giving two blanks in the
    // read-back value.
    ini.writeString(QStringLiteral("Form"), QStringLiteral("AutoText1"), QStringLiteral("Письмо\r\nдругу"));
    ini.writeString(QStringLiteral("Form"), QStringLiteral("Play1"), QStringLiteral("Выход"));
    ASSERT_TRUE(ini.commit());
    const IniFile again(path());
    EXPECT_EQ(again.readString(QStringLiteral("Form"), QStringLiteral("AutoText1"), {}),
              QStringLiteral("Письмо  другу"));
    EXPECT_EQ(again.readString(QStringLiteral("Form"), QStringLiteral("Play1"), {}), QStringLiteral("Выход"));
}

TEST_F(IniFileTest, CountersGrowByOneAndSurviveGarbage)
{
    store("[Form]\r\nStart=41\r\nNew=abc\r\nOther=keep\r\n");
    IniFile ini(path());
    // Each incrementCounter call writes through at once, without commit(). A missing key or a
    // non-number counts from 0, so both give 1.
    EXPECT_EQ(ini.incrementCounter(QStringLiteral("Form"), QStringLiteral("Start")), 42);
    EXPECT_EQ(ini.incrementCounter(QStringLiteral("Form"), QStringLiteral("New")), 1);
    EXPECT_EQ(ini.incrementCounter(QStringLiteral("Form"), QStringLiteral("Save")), 1);
    const IniFile again(path());
    EXPECT_EQ(again.readString(QStringLiteral("Form"), QStringLiteral("Start"), {}), QStringLiteral("42"));
    EXPECT_EQ(again.readString(QStringLiteral("Form"), QStringLiteral("Other"), {}), QStringLiteral("keep"));
}

TEST_F(IniFileTest, SeesWhatAnotherWriterStoredBetweenAccesses)
{
    IniFile first(path());
    first.writeInteger(QStringLiteral("Form"), QStringLiteral("OneBlock"), 0);
    ASSERT_TRUE(first.commit());
    IniFile second(path());
    second.writeInteger(QStringLiteral("Form"), QStringLiteral("OneBlock"), 1);
    second.writeString(QStringLiteral("Form"), QStringLiteral("OneDoc"), QStringLiteral("/tmp/a b.txt"));
    ASSERT_TRUE(second.commit());
    // `first` must neither miss nor overwrite the other writer's keys.
    EXPECT_EQ(first.readInteger(QStringLiteral("Form"), QStringLiteral("OneBlock"), 0), 1);
    first.writeInteger(QStringLiteral("Form"), QStringLiteral("Start"), 3);
    ASSERT_TRUE(first.commit());
    // first's commit went onto the current file, so second's OneDoc is still there.
    EXPECT_EQ(IniFile(path()).readString(QStringLiteral("Form"), QStringLiteral("OneDoc"), {}),
              QStringLiteral("/tmp/a b.txt"));
}

// A full disk, simulated with a file-size limit (it binds root too).
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored, so going over the limit makes the write fail with an error instead of
    // ending the process. The old limit is saved so the destructor can restore it.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

TEST_F(IniFileTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    store("[Form]\r\nStart=5\r\n");
    QStringList reports;
    IniFile ini(path(), [&](const QString &, const QString &error) { reports << error; });
    bool written = true;
    {
        // The limit is 20 bytes, and the 17-byte old file plus the new line won't fit. The scope
        // restores the limit right after the commit.
        FileSizeLimit full(20);
        ini.writeString(QStringLiteral("Form"), QStringLiteral("First"), QStringLiteral("12.12.2026 в 10:00:00"));
        written = ini.commit();
    }
    EXPECT_FALSE(written);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first(), QStringLiteral("Файл слишком велик."));
    // The failed replace leaves the old file as it was.
    EXPECT_EQ(stored(), QByteArray("[Form]\r\nStart=5\r\n"));
    // The failed write is dropped from the object, not kept for a later commit.
    EXPECT_EQ(ini.readString(QStringLiteral("Form"), QStringLiteral("First"), QStringLiteral("none")),
              QStringLiteral("none"));
    // The next write that succeeds is reported as such.
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Start"), 6);
    EXPECT_TRUE(ini.commit());
    EXPECT_EQ(reports.size(), 2);
    // A success is reported with an empty error string.
    EXPECT_TRUE(reports.last().isEmpty());
}

TEST_F(IniFileTest, AWriteIntoAMissingFolderFailsLoudly)
{
    QStringList reports;
    IniFile ini(m_dir.path() + QStringLiteral("/gone/Settings.ini"),
                [&](const QString &, const QString &error) { reports << error; });
    ini.writeBool(QStringLiteral("Form"), QStringLiteral("One"), true);
    EXPECT_FALSE(ini.commit());
    // The failure is reported once, through the callback.
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(IniFileTest, AWriteReplacesTheFileInsteadOfRewritingItInPlace)
{
    store("[Form]\r\nStart=5\r\n");
    QFile before(path());
    // stat fills in the inode number; a changed inode means a new file took the old path.
    const auto inodeOf = [this] {
        struct stat st
        {
        };
        ::stat(QFile::encodeName(path()).constData(), &st);
        return st.st_ino;
    };
    const auto oldInode = inodeOf();
    IniFile ini(path());
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Start"), 6);
    ASSERT_TRUE(ini.commit());
    // A new file renamed over the old one: a crash mid-write leaves either whole.
    EXPECT_NE(inodeOf(), oldInode);
}

TEST_F(IniFileTest, ReadOnlyFileStillReads)
{
    store("[Form]\r\nLeft=3\r\n");
    // The file is made read-only for its owner; reading must still work.
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    EXPECT_EQ(IniFile(path()).readInteger(QStringLiteral("Form"), QStringLiteral("Left"), 0), 3);
}

TEST_F(IniFileTest, VeryLongLinesAndManyKeysDoNotBreakReading)
{
    // One 5 MiB value, followed by 2000 short keys; the last key and the whole long value must
    // still be found.
    QByteArray big = "[Form]\r\nJunk=" + QByteArray(5 * 1024 * 1024, 'x') + "\r\n";
    for (int k = 0; k < 2000; ++k)
        big += "K" + QByteArray::number(k) + "=" + QByteArray::number(k) + "\r\n";
    store(big);
    const IniFile ini(path());
    EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), QStringLiteral("K1999"), -1), 1999);
    EXPECT_EQ(ini.readString(QStringLiteral("Form"), QStringLiteral("Junk"), {}).size(), 5 * 1024 * 1024);
}

QByteArray cp1251(const char16_t *text)
{
    // Converts UTF-16 test text to the Windows-1251 bytes expected on disk.
    return TextCodec::toCp1251(QString::fromUtf16(text));
}

// value is the text held in memory; stored is the exact bytes expected for it in the file.
struct ValueCase
{
    const char *name;
    QString value;
    QByteArray stored;
};

TEST(IniValueCodec, StoresWhatWindows1251CannotHoldAsEscapesAndEverythingElseAsBefore)
{
    // Written as itself when nothing after it could be read as an escape body.
    const QString c1 = QString(QChar(0x98)); // the escape byte's own character
    // A character outside Windows-1251 is stored as the escape byte, its code point in hex and
    // ';', so é becomes 0x98 "E9;". The escape byte's own character is escaped as "98;" only when
    // the text after it would otherwise decode. For example, c1 + "E9;" would decode as é, so it
    // becomes 0x98 "98;E9;".
    const ValueCase cases[] = {
        {"ascii", QStringLiteral("Lettrix 1.8"), "Lettrix 1.8"},
        {"cyrillic and numero", QStringLiteral("Письмо №1"), cp1251(u"Письмо №1")},
        {"windows path with a backslash-u", QStringLiteral("C:\\Temp\\u00e9"), "C:\\Temp\\u00e9"},
        {"text that looks like an escape body", QStringLiteral("E9; 65E5;"), "E9; 65E5;"},
        {"latin letter outside the code page", QStringLiteral("café"),
         "caf\x98"
         "E9;"},
        {"cjk", QStringLiteral("日本.txt"),
         "\x98"
         "65E5;\x98"
         "672C;.txt"},
        {"beside cyrillic", QStringLiteral("~/Документы/café/日本.txt"),
         cp1251(u"~/Документы/caf") + "\x98"
                                      "E9;/\x98"
                                      "65E5;\x98"
                                      "672C;.txt"},
        {"outside the basic plane", QString::fromUtf16(u"a\U0001F600b"),
         "a\x98"
         "1F600;b"},
        {"a lone surrogate", QString(QChar(0xD800)) + QLatin1Char('x'),
         "\x98"
         "D800;x"},
        {"escape byte alone", c1, "\x98"},
        {"escape byte before plain text", c1 + QStringLiteral("x;"), "\x98x;"},
        {"escape byte before an escape body", c1 + QStringLiteral("E9;"),
         "\x98"
         "98;E9;"},
        {"escape byte before an escaped character", c1 + QStringLiteral("é"),
         "\x98\x98"
         "E9;"},
        {"empty", QString(), ""},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must both encode to the bytes and decode back to the text, so the escape is
        // loss-free both ways.
        EXPECT_EQ(IniFile::encodeValue(c.value), c.stored);
        EXPECT_EQ(IniFile::decodeValue(c.stored), c.value);
    }
    // Line breaks cannot be stored on one line: they become blanks, as before.
    EXPECT_EQ(IniFile::encodeValue(u"a\r\nb"), QByteArray("a  b"));
}

TEST(IniValueCodec, EveryValueWindows1251CanHoldIsStoredAndReadAsBefore)
{
    // Each byte, alone and amid text, reads as it did before escapes existed,
    // and text made of such characters is stored as the same bytes again.
    for (int b = 0; b < 256; ++b) {
        // CR and LF are left out because encoding turns them into blanks.
        if (b == '\r' || b == '\n')
            continue;
        SCOPED_TRACE(b);
        // The leading 'a' and the trailing "x;" put the byte amid text; "x;" is not hex, so no
        // escape body can form.
        const QByteArray stored = "a" + QByteArray(1, char(b)) + "x;";
        const QString text = TextCodec::fromCp1251(stored);
        EXPECT_EQ(IniFile::decodeValue(stored), text);
        EXPECT_EQ(IniFile::encodeValue(text), stored);
    }
    // What is not a whole escape reads byte for byte as before.
    for (const QByteArray &stored : {QByteArray("\x98"), QByteArray("x\x98"), QByteArray("\x98;"),
                                     QByteArray("\x98"
                                                "E9"),
                                     QByteArray("\x98"
                                                "G9;"),
                                     QByteArray("\x98"
                                                "110000;"),
                                     QByteArray("\x98"
                                                "1234567;")}) {
        SCOPED_TRACE(stored.toHex().constData());
        EXPECT_EQ(IniFile::decodeValue(stored), TextCodec::fromCp1251(stored));
    }
}

TEST_F(IniFileTest, PathsWindows1251CannotHoldComeBackWhole)
{
    store("[Form]\r\nOne=1\r\n");
    const QString doc = QDir::homePath() + QStringLiteral("/Документы/café/日本 ☃.txt");
    {
        IniFile ini(path());
        ini.writeString(QStringLiteral("Form"), QStringLiteral("OneDoc"), doc);
        ini.writeString(QStringLiteral("File"), QStringLiteral("Reopen"), doc);
        ini.writeString(QStringLiteral("File"), QStringLiteral("Reopen1"), doc);
        ini.writeString(QStringLiteral("File"), QStringLiteral("Reopen2"), QStringLiteral("/tmp/Письмо.txt"));
    }
    const QByteArray bytes = stored();
    // Characters outside the code page are escaped, never replaced by '?'.
    EXPECT_FALSE(bytes.contains('?'));
    EXPECT_TRUE(bytes.contains(cp1251(u"Reopen2=/tmp/Письмо.txt\r\n"))); // still Windows-1251
    const IniFile again(path());
    EXPECT_EQ(again.readString(QStringLiteral("Form"), QStringLiteral("OneDoc"), {}), doc);
    EXPECT_EQ(again.readString(QStringLiteral("File"), QStringLiteral("Reopen"), {}), doc);
    EXPECT_EQ(again.readString(QStringLiteral("File"), QStringLiteral("Reopen1"), {}), doc);
}

ino_t inodeOf(const QString &path)
{
    struct stat st
    {
    };
    // Returns 0 when stat fails, such as for a missing file.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// An update reads what is on disk now, not what the object saw earlier, and
// replaces the file only when it writes.
TEST_F(IniFileTest, AnUpdateSeesTheFileAsItIsNowAndWritesOnlyWhenItChangesSomething)
{
    store("[Form]\r\nOneBlock=1\r\nOneDoc=a.txt\r\n");
    int replaces = 0;
    // The callback runs once per replace, so it counts how often the file was rewritten.
    IniFile ini(path(), [&](const QString &, const QString &) { ++replaces; });
    EXPECT_EQ(ini.readString(QStringLiteral("Form"), QStringLiteral("OneDoc"), {}), QStringLiteral("a.txt"));
    // Another copy writes in between.
    store("[Form]\r\nOneBlock=1\r\nOneDoc=b.txt\r\n");
    QString taken;
    // update() reads the disk as it is now, so the callback sees b.txt, not the a.txt read
    // earlier, and the change is written at once.
    EXPECT_TRUE(ini.update([&taken](IniFile &file) {
        taken = file.readString(QStringLiteral("Form"), QStringLiteral("OneDoc"), {});
        file.writeInteger(QStringLiteral("Form"), QStringLiteral("OneBlock"), 0);
    }));
    EXPECT_EQ(taken, QStringLiteral("b.txt"));
    EXPECT_EQ(replaces, 1);
    EXPECT_EQ(stored(), QByteArray("[Form]\r\nOneBlock=0\r\nOneDoc=b.txt\r\n"));

    const ino_t before = inodeOf(path());
    EXPECT_TRUE(
        ini.update([](IniFile &file) { file.readString(QStringLiteral("Form"), QStringLiteral("OneDoc"), {}); }));
    EXPECT_EQ(replaces, 1);
    // An update that only reads neither reports nor replaces the file.
    EXPECT_EQ(inodeOf(path()), before);
}

TEST_F(IniFileTest, AGroupOfWritesThroughOneObjectIsOneReplace)
{
    store("[Form]\r\nStart=5\r\n");
    const ino_t before = inodeOf(path());
    int replaces = 0;
    {
        IniFile ini(path(), [&](const QString &, const QString &error) {
            EXPECT_TRUE(error.isEmpty());
            ++replaces;
        });
        // 61 writes in all, held in the object until it is destroyed.
        for (int k = 0; k < 60; ++k)
            ini.writeInteger(QStringLiteral("Tool Bar"), QStringLiteral("Key") + QString::number(k), k);
        ini.writeString(QStringLiteral("Form"), QStringLiteral("Start"), QStringLiteral("6"));
        // The object reads its own writes; the disk is untouched until the end.
        EXPECT_EQ(ini.readInteger(QStringLiteral("Tool Bar"), QStringLiteral("Key59"), -1), 59);
        EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), QStringLiteral("Start"), -1), 6);
        EXPECT_EQ(inodeOf(path()), before);
        EXPECT_EQ(stored(), QByteArray("[Form]\r\nStart=5\r\n"));
        // Another object reads only the disk and sees none of the pending writes.
        EXPECT_EQ(IniFile(path()).readInteger(QStringLiteral("Form"), QStringLiteral("Start"), -1), 5);
    }
    // Destroying the object committed every pending write as a single replace.
    EXPECT_EQ(replaces, 1);
    EXPECT_NE(inodeOf(path()), before);
    const IniFile again(path());
    EXPECT_EQ(again.readInteger(QStringLiteral("Tool Bar"), QStringLiteral("Key0"), -1), 0);
    EXPECT_EQ(again.readInteger(QStringLiteral("Tool Bar"), QStringLiteral("Key59"), -1), 59);
    EXPECT_EQ(again.readInteger(QStringLiteral("Form"), QStringLiteral("Start"), -1), 6);
    // Nothing pending: a commit neither replaces the file nor reports.
    IniFile reader(path(), [&](const QString &, const QString &) { ++replaces; });
    EXPECT_EQ(reader.readInteger(QStringLiteral("Form"), QStringLiteral("Start"), -1), 6);
    const ino_t after = inodeOf(path());
    EXPECT_TRUE(reader.commit());
    EXPECT_EQ(inodeOf(path()), after);
    EXPECT_EQ(replaces, 1);
}

// Pending writes are put onto the file as it stands at commit time, not onto the copy the object
// first read.
TEST_F(IniFileTest, PendingWritesGoOntoWhatAnotherWriterStoredMeanwhile)
{
    store("[Form]\r\nOneBlock=0\r\n");
    IniFile exitSteps(path());
    exitSteps.writeInteger(QStringLiteral("Form"), QStringLiteral("Left"), 10);
    exitSteps.writeInteger(QStringLiteral("Form"), QStringLiteral("OneBlock"), 0);
    // Another copy hands a file over before the exit steps are committed.
    {
        // other commits when it is destroyed at the end of this block, before exitSteps commits.
        IniFile other(path());
        other.writeString(QStringLiteral("Form"), QStringLiteral("OneDoc"), QStringLiteral("/tmp/x.txt"));
        other.writeString(QStringLiteral("File"), QStringLiteral("Reopen"), QStringLiteral("/tmp/x.txt"));
    }
    // Reads through the waiting object see both: the disk and its own writes.
    EXPECT_EQ(exitSteps.readString(QStringLiteral("Form"), QStringLiteral("OneDoc"), {}), QStringLiteral("/tmp/x.txt"));
    EXPECT_EQ(exitSteps.readInteger(QStringLiteral("Form"), QStringLiteral("Left"), -1), 10);
    ASSERT_TRUE(exitSteps.commit());
    // other's [File] section was already appended after a blank line, so Left=10 goes at the end
    // of [Form], before that blank line.
    EXPECT_EQ(stored(), QByteArray("[Form]\r\nOneBlock=0\r\nOneDoc=/tmp/x.txt\r\nLeft=10\r\n\r\n"
                                   "[File]\r\nReopen=/tmp/x.txt\r\n"));
}

TEST_F(IniFileTest, TwoProcessesWritingAtOnceLoseNoKey)
{
    constexpr int kRounds = 150;
    QProcess first;
    QProcess second;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    // LETTRIX_INI_WRITER is the writer program's path. Each writer runs 150 rounds with its own
    // key prefix, and both share [Form] Count.
    first.start(QStringLiteral(LETTRIX_INI_WRITER), {path(), QStringLiteral("A"), QString::number(kRounds)});
    second.start(QStringLiteral(LETTRIX_INI_WRITER), {path(), QStringLiteral("B"), QString::number(kRounds)});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(second.waitForStarted(10000));
    // Meanwhile a reader, like the hand-over poll, only ever sees whole files:
    // a key once there stays there, and the shared count never goes back.
    int lastCount = 0;
    bool sawA = false;
    bool sawB = false;
    // Looks at most 20000 times while either writer runs. Each look waits up to 5 ms on each
    // writer.
    for (int look = 0;
         look < 20000 && (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning); ++look) {
        const IniFile ini(path());
        const int count = ini.readInteger(QStringLiteral("Form"), QStringLiteral("Count"), 0);
        // A reader must only see whole files: the count never falls, and a Last key once seen
        // stays.
        EXPECT_GE(count, lastCount);
        lastCount = count;
        if (sawA) {
            EXPECT_TRUE(ini.hasKey(QStringLiteral("Form"), QStringLiteral("ALast")));
        }
        if (sawB) {
            EXPECT_TRUE(ini.hasKey(QStringLiteral("Form"), QStringLiteral("BLast")));
        }
        sawA = ini.hasKey(QStringLiteral("Form"), QStringLiteral("ALast"));
        sawB = ini.hasKey(QStringLiteral("Form"), QStringLiteral("BLast"));
        first.waitForFinished(5);
        second.waitForFinished(5);
    }
    for (QProcess *writer : {&first, &second}) {
        ASSERT_TRUE(writer->state() == QProcess::NotRunning || writer->waitForFinished(60000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        // The writer exits 0 only if every one of its commits succeeded.
        EXPECT_EQ(writer->exitCode(), 0);
    }

    const IniFile ini(path());
    for (const QString &prefix : {QStringLiteral("A"), QStringLiteral("B")}) {
        SCOPED_TRACE(prefix.toStdString());
        EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), prefix + QStringLiteral("Last"), -1), kRounds);
        for (int k = 0; k < 8; ++k) {
            // The last round r with r mod 8 == k.
            const int last = kRounds - ((kRounds - k) % 8 + 8) % 8;
            EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), prefix + QString::number(k), -1), last) << k;
        }
    }
    // Each writer adds 1 per round, so 2 × 150 means no increment was lost.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), QStringLiteral("Count"), -1), 2 * kRounds);
}

} // namespace
