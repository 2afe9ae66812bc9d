/*
 * Tests the one-copy mode: with Form/One set to 1, a copy that is refused the instance lock writes
 * its file's path to Form/OneDoc, sets Form/OneBlock to 1, and ends without creating a window or
 * writing a log. The first copy reads these two keys on each everyTick, opens the handed-over
 * file, and resets them. The instance lock double's grant decides whether a copy counts as the
 * first, and asked records the lock names that were requested. HandOverPoll is also tested alone:
 * it reads the settings only when the settings file has changed since its last look.
 */
#include "support/ProgramFixture.h"

#include "app/SingleInstance.h"
#include "config/IniFile.h"
#include "config/SettingsFile.h"
#include "documents/Document.h"

#include <QFile>
#include <QTextEdit>
#include <QTimer>

namespace {

using SingleInstanceTest = ProgramFixture;

const QString kForm = QStringLiteral("Form");

// Calls the tick handler directly, so the hand-over poll runs at once instead of waiting for a
// timer.
void tick(MainWindow &main)
{
    main.everyTick();
}

// One is not seeded here, so the mode is off and the lock is never asked for, even though it would
// be refused.
TEST_F(SingleInstanceTest, WithOneOffNoSignalIsAskedFor)
{
    services.instanceLock.grant = false;
    ASSERT_TRUE(startProgram());
    EXPECT_TRUE(services.instanceLock.asked.isEmpty());
    closeAndExit();
}

TEST_F(SingleInstanceTest, ASecondCopyHandsItsFileOverAndEndsWithoutATrace)
{
    // Start is seeded to 7 so the test can show that the second copy does not count its own run.
    writeSetting(kForm, QStringLiteral("One"), QStringLiteral("1"));
    writeSetting(kForm, QStringLiteral("Start"), QStringLiteral("7"));
    services.instanceLock.grant = false;
    // startProgram returns false because the second copy ends itself; the path with Files/.. must
    // reach OneDoc in its normalised form.
    ASSERT_FALSE(startProgram({folder.path(QStringLiteral("Files/../letter.txt"))}));
    EXPECT_EQ(services.instanceLock.asked, QStringList({QStringLiteral("MYPROGRAM_CHECKEXIST")}));
    EXPECT_EQ(setting(kForm, QStringLiteral("OneDoc")), folder.path(QStringLiteral("letter.txt")));
    EXPECT_EQ(setting(kForm, QStringLiteral("OneBlock")), QStringLiteral("1"));
    EXPECT_EQ(setting(kForm, QStringLiteral("Start")), QStringLiteral("7"));
    // No window was created and, after the program is destroyed, the main log is still empty.
    EXPECT_EQ(program->creationOrder(), QStringList());
    program.reset();
    EXPECT_TRUE(folder.read(QStringLiteral("Temp/Log.log")).isEmpty());
}

TEST_F(SingleInstanceTest, TheFirstCopyOpensAHandedOverFileOnTheNextTick)
{
    folder.write(QStringLiteral("handed.txt"), "handed over");
    const QString path = folder.path(QStringLiteral("handed.txt"));
    writeSetting(kForm, QStringLiteral("One"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    // A tick with nothing handed over leaves the new document alone.
    tick(main());
    EXPECT_TRUE(main().document().isNew());

    writeSetting(kForm, QStringLiteral("OneDoc"), path);
    writeSetting(kForm, QStringLiteral("OneBlock"), QStringLiteral("1"));
    // This tick opens the file, puts its path in the title, resets OneBlock to 0, empties OneDoc,
    // raises the Open counter to 1, records the path in Reopen1 and in the open log.
    tick(main());
    EXPECT_EQ(main().document().path(), path);
    EXPECT_EQ(main().document().plainText(), QStringLiteral("handed over"));
    EXPECT_EQ(main().windowTitle(), path + QStringLiteral(" - Lettrix v1.8.0.105"));
    EXPECT_EQ(setting(kForm, QStringLiteral("OneBlock")), QStringLiteral("0"));
    EXPECT_EQ(setting(kForm, QStringLiteral("OneDoc")), QString());
    EXPECT_EQ(setting(kForm, QStringLiteral("Open")), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("File"), QStringLiteral("Reopen1")), path);
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Open.log")),
              QStringList({QStringLiteral("Открыт файл: ") + path}));
    closeAndExit();
}

// A third copy may hand over its file while the first copy still loads the
// second copy's: the first copy must not clear that newer name.
TEST_F(SingleInstanceTest, AHandOverArrivingDuringALoadIsOpenedNext)
{
    folder.write(QStringLiteral("second.txt"), "from the second copy");
    folder.write(QStringLiteral("third.txt"), "from the third copy");
    const QString second = folder.path(QStringLiteral("second.txt"));
    const QString third = folder.path(QStringLiteral("third.txt"));
    writeSetting(kForm, QStringLiteral("One"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    tick(main());

    // The poll took the second copy's file; the third copy writes before
    // that file is open.
    writeSetting(kForm, QStringLiteral("OneDoc"), third);
    writeSetting(kForm, QStringLiteral("OneBlock"), QStringLiteral("1"));
    // Opens the second copy's file directly, as the poll would have done; the newer name in OneDoc
    // must survive it, so that the next tick opens the third file.
    ASSERT_TRUE(main().commands().openHandedOver(second));
    EXPECT_EQ(setting(kForm, QStringLiteral("OneDoc")), third);

    tick(main());
    EXPECT_EQ(main().document().path(), third);
    EXPECT_EQ(main().document().plainText(), QStringLiteral("from the third copy"));
    EXPECT_EQ(setting(kForm, QStringLiteral("OneDoc")), QString());
    EXPECT_EQ(setting(kForm, QStringLiteral("OneBlock")), QStringLiteral("0"));
    closeAndExit();
}

TEST_F(SingleInstanceTest, AModifiedDocumentIsAskedAboutAndCancelDropsTheHandOver)
{
    folder.write(QStringLiteral("handed.txt"), "new text");
    writeSetting(kForm, QStringLiteral("One"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    main().document().richEdit()->insertPlainText(QStringLiteral("unsaved"));
    writeSetting(kForm, QStringLiteral("OneDoc"), folder.path(QStringLiteral("handed.txt")));
    writeSetting(kForm, QStringLiteral("OneBlock"), QStringLiteral("1"));
    // Cancel on the save question keeps the unsaved text and resets OneBlock to 0, so the next
    // tick asks nothing and the hand-over is dropped.
    services.dialogs.answers = {MessageAnswer::Cancel};
    tick(main());
    ASSERT_EQ(services.dialogs.texts(),
              QStringList({QStringLiteral("Текст в файле был изменён.\r\rСохранить изменения?")}));
    EXPECT_EQ(main().document().plainText(), QStringLiteral("unsaved"));
    EXPECT_EQ(setting(kForm, QStringLiteral("OneBlock")), QStringLiteral("0"));
    tick(main()); // dropped for good
    EXPECT_EQ(services.dialogs.messages.size(), 1);
    // No is queued for the save question at exit, so the close can finish despite the unsaved
    // text.
    services.dialogs.answers = {MessageAnswer::No};
    closeAndExit();
}

TEST_F(SingleInstanceTest, ASecondCopyWithoutAFileLeavesTheFirstUntouched)
{
    writeSetting(kForm, QStringLiteral("One"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    main().document().richEdit()->insertPlainText(QStringLiteral("mine"));
    // An empty OneDoc means the second copy had no file: the flag is reset with no question, and
    // the document is kept.
    writeSetting(kForm, QStringLiteral("OneDoc"), QString());
    writeSetting(kForm, QStringLiteral("OneBlock"), QStringLiteral("1"));
    tick(main());
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
    EXPECT_EQ(setting(kForm, QStringLiteral("OneBlock")), QStringLiteral("0"));
    EXPECT_EQ(main().document().plainText(), QStringLiteral("mine"));
    services.dialogs.answers = {MessageAnswer::No};
    closeAndExit();
}

TEST(HandOverPoll, ReadsTheSettingsOnlyWhenTheFileChanged)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    const ProgramFolder folder(dir.path());
    SettingsFile settings(folder, dialogs);
    HandOverPoll poll(folder.settingsPath());
    // Without a settings file poll gives no value; after OneBlock is written as 1 it gives a
    // value, which is empty because OneDoc was never set.
    EXPECT_FALSE(poll.poll(settings).has_value()); // no file at all
    settings.open().writeInteger(QStringLiteral("Form"), QStringLiteral("OneBlock"), 1);
    const std::optional<QString> handed = poll.poll(settings);
    ASSERT_TRUE(handed.has_value());
    EXPECT_TRUE(handed->isEmpty());
    // Our own reset changed the file once; after that, nothing to read.
    EXPECT_FALSE(poll.poll(settings).has_value());
    QFile::remove(folder.settingsPath());
    // A link to a missing target is treated like no file at all: again no value.
    QFile::link(QStringLiteral("/nonexistent"), folder.settingsPath());
    EXPECT_FALSE(poll.poll(settings).has_value());
}

} // namespace
