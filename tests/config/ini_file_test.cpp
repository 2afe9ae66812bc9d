#include "config/IniFile.h"
#include "config/TextCodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/Settings.ini"); }
    void store(const QByteArray &bytes)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray stored() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

const char kJunkBytes[] = "\x00\xff[Form\x01\r\n=\r\n\xfe=\xfd\r\n[Form]\r\nLeft=6";
const QByteArray kJunk(kJunkBytes, sizeof(kJunkBytes) - 1);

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
        store(c.file);
        const IniFile ini(path());
        const QString section = QString::fromUtf16(c.section);
        const QString key = QString::fromUtf16(c.key);
        EXPECT_EQ(ini.readInteger(section, key, c.def), c.integer);
        EXPECT_EQ(ini.readBool(section, key, c.def != 0), c.boolean);
    }
}

TEST_F(IniFileTest, MissingOrUnreadableFileGivesDefaultsAndIsCreatedByTheFirstWrite)
{
    IniFile ini(path());
    EXPECT_EQ(ini.readString(QStringLiteral("Form"), QStringLiteral("First"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_FALSE(QFile::exists(path()));
    ASSERT_TRUE(ini.writeString(QStringLiteral("Form"), QStringLiteral("First"), QStringLiteral("12.12.2026 в 10:00:00")));
    EXPECT_EQ(stored(), TextCodec::toCp1251(u"[Form]\r\nFirst=12.12.2026 в 10:00:00\r\n"));
}

TEST_F(IniFileTest, SectionNamesKeepTheirNumeroSignByteForByte)
{
    const QString bar1 = QStringLiteral("Tool Bar №1");
    IniFile ini(path());
    ASSERT_TRUE(ini.writeBool(bar1, QStringLiteral("Button3"), true));
    EXPECT_TRUE(stored().contains("[Tool Bar \xB9" "1]"));
    EXPECT_TRUE(IniFile(path()).readBool(bar1, QStringLiteral("Button3"), false));
    // "No" written with Latin letters, or another byte in place of 0xB9, is a different section.
    store("[Tool Bar No1]\r\nButton3=1\r\n[Tool Bar \xB2" "1]\r\nButton3=1\r\n");
    EXPECT_FALSE(IniFile(path()).readBool(bar1, QStringLiteral("Button3"), false));
}

TEST_F(IniFileTest, WritesKeepEverythingElseOfTheFile)
{
    store("; comment\r\n[Form]\r\nLeft=1\r\njunk line\r\n\r\n[Tray]\r\nTray=1\r\n");
    IniFile ini(path());
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("form"), QStringLiteral("LEFT"), 5)); // keeps "Left"
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Top"), 6));  // into [Form]
    ASSERT_TRUE(ini.writeBool(QStringLiteral("Hot"), QStringLiteral("Hot1"), false));  // new section at the end
    EXPECT_EQ(stored(), QByteArray("; comment\r\n[Form]\r\nLeft=5\r\njunk line\r\nTop=6\r\n\r\n[Tray]\r\nTray=1\r\n\r\n"
                                   "[Hot]\r\nHot1=0\r\n"));
}

TEST_F(IniFileTest, ValuesStayOnOneLineAndRoundTripCyrillic)
{
    IniFile ini(path());
    ASSERT_TRUE(ini.writeString(QStringLiteral("Form"), QStringLiteral("AutoText1"), QStringLiteral("Письмо\r\nдругу")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("Form"), QStringLiteral("Play1"), QStringLiteral("Выход")));
    const IniFile again(path());
    EXPECT_EQ(again.readString(QStringLiteral("Form"), QStringLiteral("AutoText1"), {}), QStringLiteral("Письмо  другу"));
    EXPECT_EQ(again.readString(QStringLiteral("Form"), QStringLiteral("Play1"), {}), QStringLiteral("Выход"));
}

TEST_F(IniFileTest, CountersGrowByOneAndSurviveGarbage)
{
    store("[Form]\r\nStart=41\r\nNew=abc\r\nOther=keep\r\n");
    IniFile ini(path());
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
    ASSERT_TRUE(first.writeInteger(QStringLiteral("Form"), QStringLiteral("OneBlock"), 0));
    IniFile second(path());
    ASSERT_TRUE(second.writeInteger(QStringLiteral("Form"), QStringLiteral("OneBlock"), 1));
    ASSERT_TRUE(second.writeString(QStringLiteral("Form"), QStringLiteral("OneDoc"), QStringLiteral("/tmp/a b.txt")));
    // `first` must neither miss nor overwrite the other writer's keys.
    EXPECT_EQ(first.readInteger(QStringLiteral("Form"), QStringLiteral("OneBlock"), 0), 1);
    ASSERT_TRUE(first.writeInteger(QStringLiteral("Form"), QStringLiteral("Start"), 3));
    EXPECT_EQ(IniFile(path()).readString(QStringLiteral("Form"), QStringLiteral("OneDoc"), {}), QStringLiteral("/tmp/a b.txt"));
}

// A full disk, simulated with a file-size limit (it binds root too).
class FileSizeLimit
{
public:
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
        FileSizeLimit full(20);
        written = ini.writeString(QStringLiteral("Form"), QStringLiteral("First"), QStringLiteral("12.12.2026 в 10:00:00"));
    }
    EXPECT_FALSE(written);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports.first().isEmpty());
    EXPECT_EQ(stored(), QByteArray("[Form]\r\nStart=5\r\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("Form"), QStringLiteral("First"), QStringLiteral("none")), QStringLiteral("none"));
    // The next write that succeeds is reported as such.
    EXPECT_TRUE(ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Start"), 6));
    EXPECT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports.last().isEmpty());
}

TEST_F(IniFileTest, AWriteIntoAMissingFolderFailsLoudly)
{
    QStringList reports;
    IniFile ini(m_dir.path() + QStringLiteral("/gone/Settings.ini"),
                [&](const QString &, const QString &error) { reports << error; });
    EXPECT_FALSE(ini.writeBool(QStringLiteral("Form"), QStringLiteral("One"), true));
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(IniFileTest, AWriteReplacesTheFileInsteadOfRewritingItInPlace)
{
    store("[Form]\r\nStart=5\r\n");
    QFile before(path());
    const auto inodeOf = [this] {
        struct stat st{};
        ::stat(QFile::encodeName(path()).constData(), &st);
        return st.st_ino;
    };
    const auto oldInode = inodeOf();
    IniFile ini(path());
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Start"), 6));
    // A new file renamed over the old one: a crash mid-write leaves either whole.
    EXPECT_NE(inodeOf(), oldInode);
}

TEST_F(IniFileTest, ReadOnlyFileStillReads)
{
    store("[Form]\r\nLeft=3\r\n");
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    EXPECT_EQ(IniFile(path()).readInteger(QStringLiteral("Form"), QStringLiteral("Left"), 0), 3);
}

TEST_F(IniFileTest, VeryLongLinesAndManyKeysDoNotBreakReading)
{
    QByteArray big = "[Form]\r\nJunk=" + QByteArray(5 * 1024 * 1024, 'x') + "\r\n";
    for (int k = 0; k < 2000; ++k)
        big += "K" + QByteArray::number(k) + "=" + QByteArray::number(k) + "\r\n";
    store(big);
    const IniFile ini(path());
    EXPECT_EQ(ini.readInteger(QStringLiteral("Form"), QStringLiteral("K1999"), -1), 1999);
    EXPECT_EQ(ini.readString(QStringLiteral("Form"), QStringLiteral("Junk"), {}).size(), 5 * 1024 * 1024);
}

} // namespace
