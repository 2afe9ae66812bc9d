/*
 * Runs the built program as a child process under X, each test in a fresh copy of its folder with
 * its own lock directory. Each test starts it, polls the X helpers until the expected window title
 * appears, then acts: typing, dropping a file or starting a second copy. It ends the program by
 * SIGTERM or a close request and checks the exit status and code. Afterwards it reads
 * Settings.ini, the logs and the test files to check what the run left behind.
 */
#include "X11Windows.h"
#include "config/IniFile.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// Titles are compared exactly, so this must match the title the program shows when started without
// a file.
const QString kNewTitle = QStringLiteral("Новый - Lettrix v1.8.0.105");

// Polls every 50 ms until the condition holds or the time runs out, then checks once more so a
// condition that turns true at the deadline still counts.
bool waitFor(const std::function<bool()> &condition, int msecs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < msecs) {
        if (condition())
            return true;
        QThread::msleep(50);
    }
    return condition();
}

// A copy of the program folder with the built executable in it: the program
// addresses every file from its own folder.
class E2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // LETTRIX_EXECUTABLE is a path given at build time; a failed copy aborts the test here.
        ASSERT_TRUE(QFile::copy(QStringLiteral(LETTRIX_EXECUTABLE), folder.path(QStringLiteral("Lettrix"))));
        // Owner read, write and execute are set so the copied executable can be started.
        QFile::setPermissions(folder.path(QStringLiteral("Lettrix")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The logs are kept, so that what a run wrote is still there after it.
        IniFile settings(folder.path(QStringLiteral("Settings.ini")));
        // Log1 to Log3 are switched on before the first start, so every run writes the log files
        // the tests read.
        for (const char *key : {"Log1", "Log2", "Log3"})
            settings.writeBool(QStringLiteral("Form"), QLatin1String(key), true);
        ASSERT_TRUE(settings.commit());
    }

    void start(QProcess &process, const QStringList &arguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each fixture passes its own temporary lockDir through LETTRIX_LOCK_DIR, and xcb makes
        // the program show its windows on the X display the helpers query.
        env.insert(QStringLiteral("LETTRIX_LOCK_DIR"), lockDir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(env);
        // The program's standard error goes straight to the test output; its standard output stays
        // with the QProcess.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(folder.path(QStringLiteral("Lettrix")), arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    static void terminate(QProcess &process)
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    QString setting(const QString &section, const QString &key) const
    {
        // Reads the file afresh on each call; the "<absent>" default tells a missing key apart
        // from an empty value.
        return IniFile(folder.path(QStringLiteral("Settings.ini")))
            .readString(section, key, QStringLiteral("<absent>"));
    }

    TempProgramFolder folder;
    QTemporaryDir lockDir;
};

TEST_F(E2eTest, StartsBehindItsSplashAndSigtermRunsTheExitSteps)
{
    QProcess lettrix;
    start(lettrix);
    ASSERT_TRUE(waitFor([] { return x11WindowTitles().contains(kNewTitle); })) << "no main window";
    terminate(lettrix);
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Start")), QStringLiteral("1"));
    EXPECT_NE(setting(QStringLiteral("Form"), QStringLiteral("First")), QStringLiteral("<absent>"));
    EXPECT_NE(setting(QStringLiteral("Form"), QStringLiteral("Date")), QStringLiteral("<absent>"));
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Width")), QStringLiteral("641"));
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")),
              QStringList({QStringLiteral("Запуск программы"), QStringLiteral("Закрытие программы")}));
}

TEST_F(E2eTest, TheCloseButtonEndsTheProgramThroughTheExitSteps)
{
    QProcess lettrix;
    start(lettrix);
    ASSERT_TRUE(waitFor([] { return x11WindowShown(kNewTitle); })) << "no main window";
    ASSERT_TRUE(x11RequestClose(kNewTitle));
    ASSERT_TRUE(lettrix.waitForFinished(20000)) << "the program kept running after its window closed";
    EXPECT_EQ(lettrix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lettrix.exitCode(), 0);
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")),
              QStringList({QStringLiteral("Запуск программы"), QStringLiteral("Закрытие программы")}));
    EXPECT_NE(setting(QStringLiteral("Form"), QStringLiteral("Date")), QStringLiteral("<absent>"));
}

TEST_F(E2eTest, StayOnTopAsksTheWindowManagerToKeepTheWindowAbove)
{
    // Two rounds in the same folder: each writes StayOnTop before starting, and SCOPED_TRACE
    // labels any failure with its round.
    for (const bool onTop : {true, false}) {
        SCOPED_TRACE(onTop ? "on top" : "not on top");
        IniFile(folder.path(QStringLiteral("Settings.ini")))
            .writeBool(QStringLiteral("Form"), QStringLiteral("StayOnTop"), onTop);
        QProcess lettrix;
        start(lettrix);
        ASSERT_TRUE(waitFor([] { return x11WindowShown(kNewTitle); })) << "no main window";
        // Checked only once the window is viewable, since x11WindowAbove looks only at viewable
        // windows.
        EXPECT_EQ(x11WindowAbove(kNewTitle), onTop);
        terminate(lettrix);
        EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("StayOnTop")), QLatin1String(onTop ? "1" : "0"));
    }
}

// A document named on the command line, then changed by typing.
class E2eSessionEndTest : public E2eTest
{
protected:
    // The file is given as the argument, so the title becomes its full path followed by the
    // version suffix; typing "typed" marks the document as modified.
    void startWithTypedText(QProcess &lettrix)
    {
        folder.write(QStringLiteral("письмо.txt"), "Hello");
        file = folder.path(QStringLiteral("письмо.txt"));
        title = file + QStringLiteral(" - Lettrix v1.8.0.105");
        start(lettrix, {file});
        ASSERT_TRUE(waitFor([this] { return x11WindowShown(title); })) << "no main window";
        ASSERT_TRUE(x11TypeInto(title, "typed"));
    }

    void expectExitStepsOnly()
    {
        EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")),
                  QStringList({QStringLiteral("Запуск программы"), QStringLiteral("Закрытие программы")}));
        EXPECT_NE(setting(QStringLiteral("Form"), QStringLiteral("Date")), QStringLiteral("<absent>"));
        EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Width")), QStringLiteral("641"));
        // The file on disk still holds only "Hello", so the typed text was never saved on the way
        // out.
        EXPECT_EQ(folder.read(QStringLiteral("письмо.txt")), QByteArray("Hello"));
    }

    QString file;
    QString title;
};

TEST_F(E2eSessionEndTest, SigtermEndsAModifiedDocumentWithoutAQuestion)
{
    QProcess lettrix;
    startWithTypedText(lettrix);
    terminate(lettrix);
    // Checked after the process ended: no window titled "Предупреждение" is left on the display.
    EXPECT_FALSE(x11WindowTitles().contains(QStringLiteral("Предупреждение")));
    expectExitStepsOnly();
}

TEST_F(E2eSessionEndTest, SigtermEndsTheProgramWhileTheSaveQuestionIsOpen)
{
    QProcess lettrix;
    startWithTypedText(lettrix);
    // The typed text made the document modified: closing asks about it.
    ASSERT_TRUE(x11RequestClose(title));
    ASSERT_TRUE(waitFor([] { return x11WindowTitles().contains(QStringLiteral("Предупреждение")); }))
        << "the typed text did not reach the document";
    terminate(lettrix);
    expectExitStepsOnly();
}

TEST_F(E2eTest, ASecondCopyHandsItsFileToTheFirstAndEnds)
{
    // One is set before either copy starts, so the second copy finds the first one running.
    IniFile(folder.path(QStringLiteral("Settings.ini"))).writeBool(QStringLiteral("Form"), QStringLiteral("One"), true);
    folder.write(QStringLiteral("письмо другу.txt"), "Hello");
    const QString file = folder.path(QStringLiteral("письмо другу.txt"));

    QProcess first;
    start(first);
    ASSERT_TRUE(waitFor([] { return x11WindowTitles().contains(kNewTitle); })) << "no main window";

    QProcess second;
    start(second, {file});
    // The second copy must end on its own with code 0, having passed its file to the first.
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);

    const QString handedTitle = file + QStringLiteral(" - Lettrix v1.8.0.105");
    EXPECT_TRUE(waitFor([&] { return x11WindowTitles().contains(handedTitle); })) << "the file was not handed over";
    terminate(first);
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Start")), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("OneBlock")), QStringLiteral("0"));
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Open.log")),
              QStringList({QStringLiteral("Открыт файл: ") + file}));
}

// A file dragged from a file manager and dropped on the window becomes the
// document, by the drop choice of a fresh program folder.
TEST_F(E2eTest, AFileDroppedFromAFileManagerIsOpened)
{
    folder.write(QStringLiteral("перетащенный файл.txt"), "dropped");
    const QString file = folder.path(QStringLiteral("перетащенный файл.txt"));
    QProcess lettrix;
    start(lettrix);
    ASSERT_TRUE(waitFor([] { return x11WindowShown(kNewTitle); })) << "no main window";
    // QUrl percent-encodes the spaces and Cyrillic letters of the path, and CR LF ends the single
    // entry as text/uri-list requires.
    EXPECT_TRUE(x11DropUris(kNewTitle, QUrl::fromLocalFile(file).toEncoded() + "\r\n"));
    const QString droppedTitle = file + QStringLiteral(" - Lettrix v1.8.0.105");
    EXPECT_TRUE(waitFor([&] { return x11WindowTitles().contains(droppedTitle); })) << "the dropped file was not opened";
    terminate(lettrix);
    // The Open setting is read after the program ends, since it is checked in the saved
    // Settings.ini.
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Open")), QStringLiteral("1"));
}

} // namespace

int main(int argc, char **argv)
{
    // The application object is created before gtest parses the arguments and stays alive while
    // all tests run.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
