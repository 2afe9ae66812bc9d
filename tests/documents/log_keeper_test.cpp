/*
 * Tests LogKeeper on its own, without any window. StringArea objects stand in for the text areas
 * and hold plain strings. Files live in a TempProgramFolder, and dialogs and tray balloons come
 * from ScriptedPlatform, which records every shown message and answers from a list the test sets
 * beforehand. Each test sets the keep switches, lays out log and snapshot files with put, calls
 * one keeper operation, and then compares the files, the area text, the balloons and the recorded
 * messages. Most tables run once per LogId with the other two logs kept, so a single row covers
 * all three logs.
 */
#include "config/TextCodec.h"
#include "documents/LogKeeper.h"
#include "documents/LogText.h"
#include "support/ScriptedPlatform.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Content = std::optional<QByteArray>; // nullopt: the file is missing

// The balloon text breaks lines with CR, while the notice placed in an area uses LF.
const QString kBalloonTitle = QStringLiteral("Ошибка доступа к файлу!");
const QString kBalloonText = QStringLiteral(
    "Возможно файл был удалён!\rРаспакуйте архив Путь к программе\\Temp.rar в главный каталог программы!");
// Text put into an area when a kept log file is missing. It spans three lines, which is why the
// hints below report "Всего записей: 3" for it.
const QString kMissingInArea = QStringLiteral(
    "Ошибка доступа с файлу!\nВозможно он был удалён!\nРаспакуйте архив Путь к программе\\Temp.rar в главный "
    "каталог программы!");

// LogArea backed by two strings. The hint field receives the record-count tooltip, and lineCount
// uses LogText::lineCount, so the counts follow the same rule the keeper's line texts are checked
// against.
class StringArea final : public LogArea
{
public:
    QString content;
    QString hint;
    QString text() const override { return content; }
    void setText(const QString &text) override { content = text; }
    bool isEmpty() const override { return content.isEmpty(); }
    int lineCount() const override { return LogText::lineCount(content); }
    void setHint(const QString &text) override { hint = text; }
};

// Labels for SCOPED_TRACE; any value other than Main or Open is reported as the save log.
const char *logName(LogId log)
{
    return log == LogId::Main ? "main log" : log == LogId::Open ? "open log" : "save log";
}

class LogKeeperTest : public ::testing::Test
{
protected:
    // Every test starts with all three logs kept.
    LogKeeperTest() { keeper.setSwitches(switches(true, true, true)); }

    static LogSwitches switches(bool main, bool open, bool save)
    {
        LogSwitches s;
        s.set(LogId::Main, main);
        s.set(LogId::Open, open);
        s.set(LogId::Save, save);
        return s;
    }
    // Only `log` is in the given state; the others are kept.
    static LogSwitches oneOf(LogId log, bool kept)
    {
        LogSwitches s = switches(true, true, true);
        s.set(log, kept);
        return s;
    }

    // Paths are relative to the folder root, the same root the keeper's LogFiles is built on, so
    // both sides name the same files.
    QString logFile(LogId log) const { return QStringLiteral("Temp/") + LogFiles::logFileName(log); }
    QString snapshotFile(LogId log) const { return QStringLiteral("Temp/") + LogFiles::snapshotFileName(log); }
    // Removes the file first, so nullopt leaves no file and a value fully replaces any earlier
    // content.
    void put(const QString &relative, const Content &content)
    {
        QFile::remove(folder.path(relative));
        if (content)
            folder.write(relative, *content);
    }
    // Returns nullopt for a missing file, so expectations can tell a missing file from an empty
    // one.
    Content file(const QString &relative) const
    {
        if (!QFile::exists(folder.path(relative)))
            return std::nullopt;
        return folder.read(relative);
    }
    // Indexes by int(log), so LogId values must run 0 to 2 in the same order as the area list
    // handed to the keeper.
    StringArea &area(LogId log) { return areas[int(log)]; }

    // Declared before keeper, so the folder, services and areas already exist when the keeper is
    // built from them.
    TempProgramFolder folder;
    ScriptedPlatform services;
    std::array<StringArea, 3> areas;
    // Areas are passed in Main, Open, Save order, matching the index used by area().
    LogKeeper keeper{
        LogFiles(ProgramFolder(folder.root())), {&areas[0], &areas[1], &areas[2]}, services.dialogs, services.tray};
};

// Each row runs once per log, with only that log in the row's state. The area starts as "old
// text", so the row's area value proves show() replaced it. In the third row, the snapshot
// "s1\r\ns2" has no final break, yet the log gets "s1\r\ns2\r\n" while the area shows "s1\ns2".
// With no snapshot, the log is emptied and the area becomes an empty string. The snapshot file
// itself is never changed.
TEST_F(LogKeeperTest, ShowingPutsTheSnapshotInPlaceOfALogThatIsNotKept)
{
    const struct
    {
        const char *name;
        bool kept;
        Content log;
        Content snapshot;
        Content logAfter;
        QString area;
        int balloons;
    } cases[] = {
        {"kept: the log is shown as it is", true, "a\r\nb\r\n", "s\r\n", "a\r\nb\r\n", QStringLiteral("a\nb\n"), 0},
        {"kept and missing: the notice, nothing created", true, std::nullopt, "s\r\n", std::nullopt, kMissingInArea, 0},
        {"not kept: the snapshot replaces the log", false, "a\r\nb\r\n", "s1\r\ns2", "s1\r\ns2\r\n",
         QStringLiteral("s1\ns2"), 0},
        {"not kept, no snapshot: the log is emptied", false, "a\r\n", std::nullopt, "", QString(), 0},
        {"not kept and missing: a balloon, nothing created", false, std::nullopt, "s\r\n", std::nullopt,
         QStringLiteral("s\n"), 1},
    };
    for (const auto &c : cases) {
        for (LogId log : kAllLogs) {
            SCOPED_TRACE(std::string(c.name) + ", " + logName(log));
            services.tray.balloons.clear();
            area(log).content = QStringLiteral("old text");
            put(logFile(log), c.log);
            put(snapshotFile(log), c.snapshot);
            keeper.setSwitches(oneOf(log, c.kept));
            keeper.show();
            EXPECT_EQ(file(logFile(log)), c.logAfter);
            EXPECT_EQ(file(snapshotFile(log)), c.snapshot);
            EXPECT_EQ(area(log).content, c.area);
            EXPECT_EQ(services.tray.balloons.size(), c.balloons);
        }
    }
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
}

// Runs close and exit over the same rows; the snapshot is always left as "s\r\n".
TEST_F(LogKeeperTest, ClosingAndExitEmptyOnlyTheLogsThatAreNotKept)
{
    const struct
    {
        const char *name;
        bool kept;
        Content log;
        Content logAfter;
        int balloons;
    } cases[] = {
        {"kept", true, "a\r\n", "a\r\n", 0},
        {"not kept", false, "a\r\n", "", 0},
        {"not kept and missing", false, std::nullopt, std::nullopt, 1},
    };
    for (const bool exit : {false, true}) {
        for (const auto &c : cases) {
            for (LogId log : kAllLogs) {
                SCOPED_TRACE(std::string(exit ? "exit, " : "close, ") + c.name + ", " + logName(log));
                services.tray.balloons.clear();
                put(logFile(log), c.log);
                put(snapshotFile(log), QByteArray("s\r\n"));
                area(log).content = QStringLiteral("a\n");
                keeper.setSwitches(oneOf(log, c.kept));
                exit ? keeper.exit() : keeper.close();
                EXPECT_EQ(file(logFile(log)), c.logAfter);
                EXPECT_EQ(file(snapshotFile(log)), QByteArray("s\r\n"));
                EXPECT_EQ(services.tray.balloons.size(), c.balloons);
                // Only close, and only when the log existed, is checked against the area: it is
                // emptied exactly when the log is not kept. Exit's effect on areas is not checked
                // here.
                if (!exit && c.log) {
                    EXPECT_EQ(area(log).content.isEmpty(), !c.kept);
                }
            }
        }
    }
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
}

// Toggling either way writes the area text into an existing snapshot, converting LF to CRLF and
// adding a final break, so "x\ny" becomes "x\r\ny\r\n". A missing snapshot stays missing. An empty
// area, or one holding the missing-file notice, leaves the old snapshot as it was. The log file is
// never touched. Each pass starts from all switches off.
TEST_F(LogKeeperTest, AToggleOverwritesAnExistingSnapshotButNeverCreatesOne)
{
    const struct
    {
        const char *name;
        QString area;
        Content snapshot;
        Content snapshotAfter;
    } cases[] = {
        {"text over an existing snapshot", QStringLiteral("x\ny"), "old\r\n", "x\r\ny\r\n"},
        {"text without a snapshot", QStringLiteral("x"), std::nullopt, std::nullopt},
        {"empty area", QString(), "old\r\n", "old\r\n"},
        // The notice stands for a missing log; it is no content to keep.
        {"the missing-file notice", kMissingInArea, "old\r\n", "old\r\n"},
    };
    for (const auto &c : cases) {
        for (LogId log : kAllLogs) {
            for (const bool on : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + ", " + logName(log) + (on ? ", on" : ", off"));
                keeper.setSwitches(switches(false, false, false));
                put(snapshotFile(log), c.snapshot);
                put(logFile(log), QByteArray("log\r\n"));
                area(log).content = c.area;
                keeper.toggle(log, on);
                EXPECT_EQ(file(snapshotFile(log)), c.snapshotAfter);
                EXPECT_EQ(file(logFile(log)), QByteArray("log\r\n"));
                EXPECT_EQ(keeper.switches().isOn(log), on);
                EXPECT_EQ(keeper.buttonsEnabled(log), on);
                // The clear-all button follows the switch just toggled.
                EXPECT_EQ(keeper.clearAllEnabled(), on);
            }
        }
    }
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
}

// Clear-all is enabled only while all three switches are on.
TEST_F(LogKeeperTest, AtCreationASwitchThatIsOffDisablesItsButtonsAndClearAll)
{
    keeper.setSwitches(switches(true, false, true));
    EXPECT_TRUE(keeper.buttonsEnabled(LogId::Main));
    EXPECT_FALSE(keeper.buttonsEnabled(LogId::Open));
    EXPECT_TRUE(keeper.buttonsEnabled(LogId::Save));
    EXPECT_FALSE(keeper.clearAllEnabled());
    keeper.setSwitches(switches(true, true, true));
    EXPECT_TRUE(keeper.clearAllEnabled());
}

// All three logs and areas hold one line, then Open.log is removed. The first clearAll is answered
// Cancel and changes nothing. The second, answered Yes, empties the main and save files and areas.
// The missing open log is not created, and its area keeps its text. Each call asks the same
// warning with Yes and Cancel, so two messages are recorded, and the missing file gives one
// balloon of 10000 ms.
TEST_F(LogKeeperTest, ClearAllWithOneLogMissingClearsTheOthersAndShowsOneBalloon)
{
    for (LogId log : kAllLogs) {
        put(logFile(log), QByteArray("line\r\n"));
        area(log).content = QStringLiteral("line\n");
    }
    QFile::remove(folder.path(logFile(LogId::Open)));

    services.dialogs.answers = {MessageAnswer::Cancel};
    keeper.clearAll();
    EXPECT_EQ(file(logFile(LogId::Main)), QByteArray("line\r\n"));
    EXPECT_TRUE(services.tray.balloons.isEmpty());

    services.dialogs.answers = {MessageAnswer::Yes};
    keeper.clearAll();
    ASSERT_EQ(services.dialogs.messages.size(), 2);
    for (const ShownMessage &m : services.dialogs.messages) {
        EXPECT_EQ(m.text, QStringLiteral("Вы точно хотите очистить все логи?"));
        EXPECT_EQ(m.kind, MessageKind::Warning);
        EXPECT_EQ(m.buttons, MessageButtons::YesCancel);
    }
    EXPECT_EQ(file(logFile(LogId::Main)), QByteArray(""));
    EXPECT_EQ(file(logFile(LogId::Open)), std::nullopt);
    EXPECT_EQ(file(logFile(LogId::Save)), QByteArray(""));
    EXPECT_EQ(area(LogId::Main).content, QString());
    EXPECT_EQ(area(LogId::Open).content, QStringLiteral("line\n"));
    EXPECT_EQ(area(LogId::Save).content, QString());
    ASSERT_EQ(services.tray.balloons.size(), 1);
    EXPECT_EQ(services.tray.balloons[0].title, kBalloonTitle);
    EXPECT_EQ(services.tray.balloons[0].text, kBalloonText);
    EXPECT_EQ(services.tray.balloons[0].msecs, 10000);
}

// Each page has its own apply and clear questions. Two Cancel answers leave both the file and the
// area unchanged. A Yes on apply writes the area text in CP1251 with a CRLF added; a Yes on clear
// empties both the file and the area. The questions are therefore recorded in the order apply,
// clear, apply, clear.
TEST_F(LogKeeperTest, ApplyAndClearAskTheirPageQuestionAndActOnlyOnYes)
{
    const struct
    {
        LogId log;
        QString apply;
        QString clear;
    } cases[] = {
        {LogId::Main, QStringLiteral("Вы точно хотите принять изменения в основном логе?"),
         QStringLiteral("Вы точно хотите очистить основной лог?")},
        {LogId::Open, QStringLiteral("Вы точно хотите принять изменения в логе открытий?"),
         QStringLiteral("Вы точно хотите очистить лог открытий?")},
        {LogId::Save, QStringLiteral("Вы точно хотите принять изменения в логе сохранений?"),
         QStringLiteral("Вы точно хотите очистить лог сохранений?")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(logName(c.log));
        services.dialogs.messages.clear();
        put(logFile(c.log), QByteArray("a\r\n"));
        area(c.log).content = QStringLiteral("правка");

        services.dialogs.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel};
        keeper.apply(c.log);
        keeper.clear(c.log);
        EXPECT_EQ(file(logFile(c.log)), QByteArray("a\r\n"));
        EXPECT_EQ(area(c.log).content, QStringLiteral("правка"));

        services.dialogs.answers = {MessageAnswer::Yes};
        keeper.apply(c.log);
        EXPECT_EQ(file(logFile(c.log)), TextCodec::toCp1251(u"правка\r\n"));
        services.dialogs.answers = {MessageAnswer::Yes};
        keeper.clear(c.log);
        EXPECT_EQ(file(logFile(c.log)), QByteArray(""));
        EXPECT_EQ(area(c.log).content, QString());

        EXPECT_EQ(services.dialogs.texts(), QStringList({c.apply, c.clear, c.apply, c.clear}));
        for (const ShownMessage &m : services.dialogs.messages) {
            EXPECT_EQ(m.kind, MessageKind::Warning);
            EXPECT_EQ(m.buttons, MessageButtons::YesCancel);
        }

        // A missing log is never created: the balloon tells instead.
        services.tray.balloons.clear();
        QFile::remove(folder.path(logFile(c.log)));
        area(c.log).content = QStringLiteral("правка");
        services.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        keeper.apply(c.log);
        keeper.clear(c.log);
        EXPECT_EQ(file(logFile(c.log)), std::nullopt);
        EXPECT_EQ(area(c.log).content, QStringLiteral("правка"));
        EXPECT_EQ(services.tray.balloons.size(), 2);
    }
}

// The main log is kept but missing, so it gets the notice and a count of 3. The open log is kept,
// so "a\r\nb\r\n" loads as "a\nb\n" with a count of 2. The save log is not kept and has no
// snapshot, so its area is left alone and the hint counts that area's single line.
TEST_F(LogKeeperTest, RefreshShowsTheMissingFileNoticeAndCountsTheLines)
{
    put(logFile(LogId::Main), std::nullopt);
    put(logFile(LogId::Open), QByteArray("a\r\nb\r\n"));
    keeper.setSwitches(switches(true, true, false));
    put(snapshotFile(LogId::Save), std::nullopt);
    area(LogId::Save).content = QStringLiteral("as it was");
    for (LogId log : kAllLogs)
        keeper.refresh(log);
    EXPECT_EQ(area(LogId::Main).content, kMissingInArea);
    EXPECT_EQ(area(LogId::Main).hint, QStringLiteral("Всего записей: 3"));
    EXPECT_EQ(area(LogId::Open).content, QStringLiteral("a\nb\n"));
    EXPECT_EQ(area(LogId::Open).hint, QStringLiteral("Всего записей: 2"));
    // Not kept and no snapshot: the area stays as it was.
    EXPECT_EQ(area(LogId::Save).content, QStringLiteral("as it was"));
    EXPECT_EQ(area(LogId::Save).hint, QStringLiteral("Всего записей: 1"));
    EXPECT_TRUE(services.tray.balloons.isEmpty());
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
}

TEST_F(LogKeeperTest, AFileThatCannotBeReadOrWrittenIsReportedAndLeftAsItWas)
{
    // Read-only: the user protected it, so it is not replaced.
    put(logFile(LogId::Main), QByteArray("keep\r\n"));
    // Only owner read is left, so writes to the file fail. Clear is answered Yes, then close runs
    // with the main log not kept. Of the three recorded messages, the first is the clear question
    // and the next two are errors naming the file's full path.
    QFile::setPermissions(folder.path(logFile(LogId::Main)), QFileDevice::ReadOwner);
    area(LogId::Main).content = QStringLiteral("keep\n");
    services.dialogs.answers = {MessageAnswer::Yes};
    keeper.clear(LogId::Main);
    keeper.setSwitches(switches(false, true, true));
    keeper.close();
    EXPECT_EQ(file(logFile(LogId::Main)), QByteArray("keep\r\n"));
    ASSERT_EQ(services.dialogs.messages.size(), 3);
    for (int k : {1, 2}) {
        EXPECT_EQ(services.dialogs.messages[k].kind, MessageKind::Error);
        EXPECT_TRUE(services.dialogs.messages[k].text.contains(folder.path(logFile(LogId::Main))));
    }

    // Too large to load: reported, the area keeps what it had.
    services.dialogs.messages.clear();
    keeper.setSwitches(switches(true, true, true));
    // A 65 MiB file makes refresh report an error while the area keeps its earlier text.
    QFile huge(folder.path(logFile(LogId::Open)));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(65) * 1024 * 1024)); // sparse: no time spent writing it
    huge.close();
    area(LogId::Open).content = QStringLiteral("before\n");
    keeper.refresh(LogId::Open);
    EXPECT_EQ(area(LogId::Open).content, QStringLiteral("before\n"));
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(services.dialogs.messages[0].kind, MessageKind::Error);

    // A folder where the snapshot should be: the toggle reports it.
    services.dialogs.messages.clear();
    // A directory stands at the snapshot path, so toggle sees something there and tries to
    // overwrite it. That attempt reports exactly one error.
    QFile::remove(folder.path(snapshotFile(LogId::Save)));
    ASSERT_TRUE(QDir().mkpath(folder.path(snapshotFile(LogId::Save))));
    area(LogId::Save).content = QStringLiteral("x");
    keeper.toggle(LogId::Save, false);
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(services.dialogs.messages[0].kind, MessageKind::Error);
}

// fileLines gives six entries, the log file and then the snapshot for Main, Open and Save in turn,
// each with a found flag. lineCounts comes from the area texts, not the files: "a\nb\nc\n" counts
// 3, "a" counts 1, and the untouched save area counts 0.
TEST_F(LogKeeperTest, TheInformationPageReportsEachFileItNames)
{
    QFile::remove(folder.path(QStringLiteral("Temp/Open.lxd")));
    QFile::remove(folder.path(QStringLiteral("Temp/Save.log")));
    area(LogId::Main).content = QStringLiteral("a\nb\nc\n");
    area(LogId::Open).content = QStringLiteral("a");
    const QList<LogKeeper::FileLine> lines = keeper.fileLines();
    QStringList texts;
    QList<bool> found;
    for (const LogKeeper::FileLine &line : lines) {
        texts << line.text;
        found << line.found;
    }
    EXPECT_EQ(texts, QStringList({QStringLiteral("Log.log: Найден"), QStringLiteral("Log.lxd: Найден"),
                                  QStringLiteral("Open.log: Найден"), QStringLiteral("Open.lxd: Не найден"),
                                  QStringLiteral("Save.log: Не найден"), QStringLiteral("Save.lxd: Найден")}));
    EXPECT_EQ(found, QList<bool>({true, true, true, false, false, true}));
    EXPECT_EQ(keeper.lineCounts(),
              QStringList({QStringLiteral("Строк в основном логе: 3"), QStringLiteral("Строк в логе открытий: 1"),
                           QStringLiteral("Строк в логе сохранений: 0")}));
}

} // namespace
