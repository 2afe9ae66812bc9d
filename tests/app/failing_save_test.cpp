/*
 * Runs one parameterised test over every pairing of a command that asks the save question, the
 * close or a hand-over through the OneDoc setting on a tick, with a way the save after Yes can
 * fail. prepare starts the program in the failure's state and edits the text. The test answers
 * Yes, runs the command, and checks that the command stopped, that the question came first, and
 * that the path, the text and the modified flag are unchanged.
 */
#include "support/ProgramFixture.h"

#include "documents/Document.h"

#include <QDir>
#include <QTextEdit>

namespace {

const QString kForm = QStringLiteral("Form");
const QString kQuestion = QStringLiteral("Текст в файле был изменён.\r\rСохранить изменения?");

// The ways the save after "Да" can fail.
enum class Failure { SaveAsCancelled, ReadOnlyFolder, FolderGone };
// The commands that ask the save question and must then stop.
enum class Command { Close, HandOver };

// One row of the table; `name` also becomes the test instance's name.
struct FailingSave
{
    const char *name;
    Command command;
    Failure failure;
};

class FailingSaveTest : public ProgramFixture, public ::testing::WithParamInterface<FailingSave>
{
protected:
    // Starts the program with a modified document whose save will fail.
    void prepare()
    {
        // Set the same way for every row before the program starts.
        writeSetting(kForm, QStringLiteral("One"), QStringLiteral("1"));
        switch (GetParam().failure) {
        case Failure::SaveAsCancelled:
            ASSERT_TRUE(startProgram());
            break;
        case Failure::ReadOnlyFolder:
            ASSERT_TRUE(startProgram());
            // A folder nobody may create files in, whoever runs the test.
            services.dialogs.saveResults = {FileDialogResult{true, QStringLiteral("/sys/письмо"), 1}};
            break;
        case Failure::FolderGone:
            // A file is opened from a folder that is then removed, so saving back to its path
            // cannot succeed.
            folder.write(QStringLiteral("папка/письмо.txt"), "old");
            ASSERT_TRUE(startProgram({folder.path(QStringLiteral("папка/письмо.txt"))}));
            ASSERT_TRUE(QDir(folder.path(QStringLiteral("папка"))).removeRecursively());
            break;
        }
        main().document().richEdit()->insertPlainText(QStringLiteral("правка"));
        // Recorded after the edit, to compare with once the command has failed.
        m_pathBefore = main().document().path();
        m_textBefore = main().document().plainText();
    }

    QString m_pathBefore;
    QString m_textBefore;
};

TEST_P(FailingSaveTest, TheCommandStopsAndTheDocumentStaysAsItWas)
{
    prepare();
    // An ASSERT inside prepare leaves only prepare, so the test checks for that failure and stops
    // here.
    if (HasFatalFailure())
        return;
    const FailingSave row = GetParam();
    // The file to hand over exists, so only the failed save can be what stops the command.
    folder.write(QStringLiteral("handed.txt"), "handed over");
    services.dialogs.answers = {MessageAnswer::Yes};

    if (row.command == Command::Close) {
        EXPECT_FALSE(main().close());
        EXPECT_TRUE(main().isVisible());
        EXPECT_FALSE(program->exitRequested());
    } else {
        // The tick picks up OneDoc and OneBlock; the open log must not mention the handed-over
        // file.
        writeSetting(kForm, QStringLiteral("OneDoc"), folder.path(QStringLiteral("handed.txt")));
        writeSetting(kForm, QStringLiteral("OneBlock"), QStringLiteral("1"));
        main().everyTick();
        EXPECT_TRUE(folder.logEntries(QStringLiteral("Temp/Open.log")).filter(QStringLiteral("handed.txt")).isEmpty());
    }

    ASSERT_FALSE(services.dialogs.messages.isEmpty());
    EXPECT_EQ(services.dialogs.messages.first().text, kQuestion);
    // A failed write is reported; a cancelled dialog needs no message.
    EXPECT_EQ(services.dialogs.messages.size(), row.failure == Failure::SaveAsCancelled ? 1 : 2)
        << services.dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(main().document().path(), m_pathBefore);
    EXPECT_EQ(main().document().plainText(), m_textBefore);
    EXPECT_TRUE(main().document().isModified());

    // No this time, so the final close drops the edit and the program exits.
    services.dialogs.answers = {MessageAnswer::No};
    closeAndExit();
}

// The lambda names each instance after its row, such as CloseFolderGone.
INSTANTIATE_TEST_SUITE_P(
    CommandsAndFailures, FailingSaveTest,
    ::testing::Values(FailingSave{"CloseSaveAsCancelled", Command::Close, Failure::SaveAsCancelled},
                      FailingSave{"CloseReadOnlyFolder", Command::Close, Failure::ReadOnlyFolder},
                      FailingSave{"CloseFolderGone", Command::Close, Failure::FolderGone},
                      FailingSave{"HandOverSaveAsCancelled", Command::HandOver, Failure::SaveAsCancelled},
                      FailingSave{"HandOverReadOnlyFolder", Command::HandOver, Failure::ReadOnlyFolder},
                      FailingSave{"HandOverFolderGone", Command::HandOver, Failure::FolderGone}),
    [](const ::testing::TestParamInfo<FailingSave> &info) { return std::string(info.param.name); });

} // namespace
