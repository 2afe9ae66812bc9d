#include "support/ProgramFixture.h"

#include "app/SessionEnd.h"
#include "documents/Document.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTextEdit>
#include <QTimer>

#include <csignal>

namespace {

const QString kForm = QStringLiteral("Form");

// A window that never lets itself be closed, as a tool window with pending
// work may do.
class StubbornWindow : public QWidget
{
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// The program's run, listening for the end of the session as the real one does.
class SessionEndTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        // The logs are kept, so that each run's lines stay to be read.
        for (const char *key : {"Log1", "Log2", "Log3"})
            writeSetting(kForm, QLatin1String(key), QStringLiteral("1"));
        beforeStart = [this](Program &p) { p.endSessionOn(sessionEnd); };
        // A program that kept running would hang the test: end it and say so.
        watchdog.setSingleShot(true);
        watchdog.callOnTimeout([] {
            ADD_FAILURE() << "the program did not end";
            QCoreApplication::exit(1);
        });
    }

    int run()
    {
        watchdog.start(20000);
        const int code = program->run();
        watchdog.stop();
        return code;
    }

    // The exit steps ran once in each of `runs` runs: settings, then the last log line.
    void expectExitStepsRan(int runs = 1)
    {
        const QStringList log = folder.logEntries(QStringLiteral("Temp/Log.log"));
        EXPECT_EQ(log.count(QStringLiteral("Закрытие программы")), runs) << log.join(u'|').toStdString();
        EXPECT_EQ(log.value(log.size() - 1), QStringLiteral("Закрытие программы"));
        EXPECT_NE(setting(kForm, QStringLiteral("Date")), QStringLiteral("<absent>"));
    }

    SessionEnd sessionEnd;
    QTimer watchdog;
};

class SessionEndSignalTest : public SessionEndTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(SessionEndSignalTest, AModifiedDocumentInAVisibleWindowEndsWithoutQuestionFadeOrSound)
{
    writeSetting(kForm, QStringLiteral("Effects"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    main().show();
    main().document().richEdit()->insertPlainText(QStringLiteral("не сохранено"));
    const qreal opacity = main().windowOpacity();
    ASSERT_EQ(::raise(GetParam()), 0);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(services.dialogs.messages.isEmpty()) << services.dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(services.sound.played.isEmpty());
    EXPECT_EQ(main().windowOpacity(), opacity);
    EXPECT_TRUE(main().sessionEnding());
    expectExitStepsRan();
    // The unsaved text is not lost: the working copy holds it.
    EXPECT_EQ(folder.read(QStringLiteral("Files/Temp.lxd")), main().document().editorContent());
    EXPECT_TRUE(main().document().plainText().contains(QStringLiteral("не сохранено")));
    exitRun();
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndSignalTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "Sigterm" : "Sighup");
                         });

TEST_F(SessionEndTest, AWindowThatRefusesToCloseDoesNotKeepTheProgramRunning)
{
    ASSERT_TRUE(startProgram());
    StubbornWindow stubborn;
    stubborn.show();
    main().show();
    QTimer::singleShot(0, &main(), [this] { main().close(); });
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(stubborn.isVisible());
    expectExitStepsRan();

    // The same at the end of the session.
    ASSERT_TRUE(startProgram());
    main().show();
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_EQ(run(), 0);
    expectExitStepsRan(2);
    exitRun();
}

TEST_F(SessionEndTest, ASignalDuringTheStartUpEndsTheProgramOnceTheWindowExists)
{
    folder.write(QStringLiteral("большой.txt"), "a long letter");
    const QString path = folder.path(QStringLiteral("большой.txt"));
    // The signal comes while the command-line file loads, before any event
    // loop ran: it waits until the loop starts.
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(startProgram({path}));
    EXPECT_EQ(main().document().path(), path);
    main().document().richEdit()->insertPlainText(QStringLiteral("и ещё"));
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")),
              QStringList({QStringLiteral("Запуск программы"), QStringLiteral("Закрытие программы")}));
    EXPECT_EQ(folder.read(QStringLiteral("большой.txt")), QByteArray("a long letter"));
    exitRun();
}

TEST_F(SessionEndTest, ASignalHandledWhileAStartUpMessageIsShownEndsTheRunWithoutItsLoop)
{
    // The command-line file cannot be read: its error is shown during the
    // start-up, and the signal is handled while it is open.
    services.dialogs.onMessage = [] {
        ::raise(SIGTERM);
        QCoreApplication::processEvents();
    };
    ASSERT_TRUE(startProgram({folder.path(QStringLiteral("нет такого.txt"))}));
    services.dialogs.onMessage = nullptr;
    EXPECT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_TRUE(program->exitRequested());
    EXPECT_EQ(run(), 0);
    expectExitStepsRan();
    exitRun();
}

TEST_F(SessionEndTest, TheExitSoundIsWaitedForAfterTheExitSteps)
{
    ASSERT_TRUE(startProgram());
    main().show();
    bool exitStepsDone = false;
    services.sound.onWait = [&] {
        exitStepsDone =
            folder.logEntries(QStringLiteral("Temp/Log.log")).value(1) == QStringLiteral("Закрытие программы");
    };
    QTimer::singleShot(0, &main(), [this] { main().close(); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(services.sound.played, QStringList({folder.path(QStringLiteral("Sound/Exit.wav"))}));
    EXPECT_EQ(services.sound.waits, QList<int>({1000}));
    EXPECT_TRUE(exitStepsDone);
    exitRun();
}

} // namespace
