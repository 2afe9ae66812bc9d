/*
 * Tests closing the main window: the save question answered Yes, No or Cancel, a cancelled Save
 * As, the exit sound, and closing to the tray with and without a tray. Each test queues the fake
 * dialogs' answers and save results before the close, then checks the recorded messages, files,
 * sounds and settings.
 */
#include "support/ProgramFixture.h"

#include "documents/Document.h"

#include <QFile>
#include <QTextEdit>

namespace {

using CloseTest = ProgramFixture;

const QString kForm = QStringLiteral("Form");
const QString kQuestion = QStringLiteral("Текст в файле был изменён.\r\rСохранить изменения?");

TEST_F(CloseTest, CancellingSaveAsKeepsTheProgramAndTheText)
{
    ASSERT_TRUE(startProgram());
    main().document().richEdit()->insertPlainText(QStringLiteral("черновик"));
    // Yes with no save result queued means the Save As dialog gives no file.
    services.dialogs.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(main().close()); // Save As is cancelled: no file was chosen
    EXPECT_EQ(services.dialogs.texts(), QStringList({kQuestion}));
    EXPECT_EQ(services.dialogs.saveRequests.size(), 1);
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().document().plainText(), QStringLiteral("черновик"));
    services.dialogs.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(main().close());
    // No throws the edit away and the close goes through.
    services.dialogs.answers = {MessageAnswer::No};
    EXPECT_TRUE(main().close());
    exitRun();
}

TEST_F(CloseTest, YesSavesThenCloses)
{
    ASSERT_TRUE(startProgram());
    main().document().richEdit()->insertPlainText(QStringLiteral("письмо"));
    services.dialogs.answers = {MessageAnswer::Yes};
    // Saved without an extension, the file gets ".txt" and its text is written in Windows-1251.
    services.dialogs.saveResults = {FileDialogResult{true, folder.path(QStringLiteral("out")), 1}};
    EXPECT_TRUE(main().close());
    EXPECT_EQ(folder.read(QStringLiteral("out.txt")), TextCodec::toCp1251(u"письмо"));
    exitRun();
}

TEST_F(CloseTest, TheExitSoundPlaysOnlyWhenItsFileExists)
{
    ASSERT_TRUE(startProgram());
    // A normal exit plays the exit sound from the program's folder.
    closeAndExit();
    EXPECT_EQ(services.sound.played, QStringList({folder.path(QStringLiteral("Sound/Exit.wav"))}));

    services.sound.played.clear();
    QFile::remove(folder.path(QStringLiteral("Sound/Exit.wav")));
    // The program starts again with the sound file gone.
    ASSERT_TRUE(startProgram());
    closeAndExit();
    EXPECT_TRUE(services.sound.played.isEmpty());
}

TEST_F(CloseTest, CloseToTrayHidesButTheEndOfTheSessionStillEnds)
{
    writeSetting(QStringLiteral("Tray"), QStringLiteral("TrayClose"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    main().document().richEdit()->insertPlainText(QStringLiteral("не сохранено"));
    // Closing only hides the window to the tray, without asking about the unsaved text.
    EXPECT_FALSE(main().close());
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(services.tray.visible);

    // The end of the session bypasses the tray: the exit asks nothing and plays nothing, yet it
    // still logs the closing and writes the Date setting.
    main().endSession();
    EXPECT_TRUE(main().sessionEnding());
    exitRun();
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
    EXPECT_TRUE(services.sound.played.isEmpty());
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).last(), QStringLiteral("Закрытие программы"));
    EXPECT_NE(setting(kForm, QStringLiteral("Date")), QStringLiteral("<absent>"));
}

TEST_F(CloseTest, WithoutATrayClosingToTheTrayMinimisesInstead)
{
    writeSetting(QStringLiteral("Tray"), QStringLiteral("TrayClose"), QStringLiteral("1"));
    // With no tray available, closing to the tray minimises the window instead.
    services.tray.available = false;
    ASSERT_TRUE(startProgram());
    EXPECT_FALSE(main().close());
    EXPECT_TRUE(main().isMinimized());
    EXPECT_FALSE(services.tray.visible);
    exitRun();
}

} // namespace
