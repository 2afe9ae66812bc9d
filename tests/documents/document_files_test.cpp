/*
 * Checks that opening and saving keep a file's bytes and format. The cases cover exact round trips
 * of Windows-1251 and UTF-8 with each line-end style, plain text staying plain whatever its
 * extension, Save As deciding the format of later saves, the overwrite question for an appended
 * extension, the save dialog's remembered name, and edits made while a save waits. The last test
 * crosses three kinds of failing save with three commands that first ask to save. Most runs repeat
 * for direct opening and for opening through Memo1, chosen by openFromCommandLine's flag or by the
 * OpenInR setting.
 */
#include "support/DocumentFixture.h"

#include "documents/Document.h"
#include "documents/commands/RecentFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTextEdit>
#include <QTimer>

#include <atomic>

#include <functional>

namespace {

// Every byte a Windows-1251 text can hold, 0x98 and the no-break space 0xA0
// among them, in tab-separated rows.
QByteArray everyCp1251Byte(const QByteArray &lineEnd)
{
    // 0x20 to 0xFF is 224 bytes. A line end follows each byte whose low hex digit is F, which
    // gives 14 rows of 16, the last one also ending in lineEnd.
    QByteArray bytes;
    for (int b = 0x20; b <= 0xFF; ++b) {
        bytes += char(b);
        bytes += (b % 16 == 15) ? lineEnd : QByteArray("\t");
    }
    return bytes;
}

using DocumentFilesTest = DocumentFixture;

TEST_F(DocumentFilesTest, OpenThenSaveGivesBackEveryByte)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"cp1251 every byte, CR LF", everyCp1251Byte("\r\n")},
        {"cp1251 every byte, LF", everyCp1251Byte("\n")},
        {"cp1251 every byte, CR", everyCp1251Byte("\r")},
        {"cp1251 no final line end", "\xcf\xf0\xe8\xa0\xe2\xe5\xf2\r\n\t\xa0\x98"},
        {"utf-8 no-break spaces", "a\xc2\xa0"
                                  "b\xe2\x80\x87"
                                  "c\xe2\x80\xaf"
                                  "d \xd0\xaf\r\n\r\n"},
        {"utf-8 with BOM, LF", "\xef\xbb\xbf\xd0\xaf\xc2\xa0\xd0\xaf\n\xc2\xa0\n"},
        {"utf-8 CR", "\xe2\x80\xaf\r\xd0\xaf\r"},
    };
    for (const bool directly : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (directly ? ", directly" : ", through Memo1"));
            folder.write(QStringLiteral("f.txt"), c.bytes);
            ASSERT_TRUE(commands().openFromCommandLine(folder.path(QStringLiteral("f.txt")), directly));
            ASSERT_TRUE(commands().save());
            // Compared as hex, so a failure shows which byte changed.
            EXPECT_EQ(folder.read(QStringLiteral("f.txt")).toHex(' '), c.bytes.toHex(' '));
        }
    }
}

TEST_F(DocumentFilesTest, AFileReadAsPlainTextIsSavedAsPlainTextWhateverItsName)
{
    const QByteArray cp1251 = "[Form]\r\nName=\xcf\xf0\xe8\xa0\xe2\xe5\xf2\r\n";
    const QByteArray utf8 = "<p>\xd0\x9f\xd1\x80\xd0\xb8\xc2\xa0!</p>\n";
    // Text, markup, RTF, project and extension-less names alike: the content, not the name,
    // decides the format.
    const char *const names[] = {"a.ini", "a.log", "a.cfg", "a.css", "a.htm", "a.html", "a.php",
                                 "a.pas", "a.diz", "noext", "a.lxd", "a.rtf", "a.txt"};
    for (const bool directly : {true, false}) {
        // OpenInR is read at start, so each mode needs a restart.
        exitRun();
        writeSetting(QStringLiteral("Form"), QStringLiteral("OpenInR"),
                     directly ? QStringLiteral("1") : QStringLiteral("0"));
        ASSERT_TRUE(startProgram());
        for (const char *name : names) {
            for (const QByteArray &bytes : {cp1251, utf8}) {
                SCOPED_TRACE(std::string(name) + (directly ? ", directly" : ", through Memo1"));
                folder.write(QString::fromUtf8(name), bytes);
                chooseOpen(QString::fromUtf8(name));
                commands().open();
                ASSERT_EQ(doc().path(), folder.path(QString::fromUtf8(name)));
                type(QStringLiteral("#"));
                ASSERT_TRUE(commands().save());
                // The "#" typed at the start must be the only difference, in the file's own
                // encoding.
                EXPECT_EQ(folder.read(QString::fromUtf8(name)), "#" + bytes);
                EXPECT_FALSE(doc().isModified());
            }
        }
        // RTF read as RTF is written as RTF, whatever the name; through Memo1
        // it is read as its source, and that is what is written back.
        const QByteArray rtf = "{\\rtf1\\ansi {\\b bold}\\par}";
        folder.write(QStringLiteral("b.ini"), rtf);
        chooseOpen(QStringLiteral("b.ini"));
        commands().open();
        type(QStringLiteral("#"));
        ASSERT_TRUE(commands().save());
        const QByteArray saved = folder.read(QStringLiteral("b.ini"));
        if (directly)
            EXPECT_TRUE(saved.startsWith("{\\rtf1") && saved.contains("#")) << saved.toStdString();
        else
            EXPECT_EQ(saved, "#" + rtf);
    }
}

TEST_F(DocumentFilesTest, SaveAsDecidesTheFormatOfEveryLaterSave)
{
    folder.write(QStringLiteral("a.ini"), "key=value\r\n");
    chooseOpen(QStringLiteral("a.ini"));
    commands().open();
    const struct
    {
        const char *entered;
        int type;
        const char *written;
        bool rtf;
    } cases[] = {
        {"copy", 2, "copy.rtf", true},    {"back", 1, "back.txt", false},
        {"any.ini", 4, "any.ini", false},                                    // a plain-text document stays plain text
        {"doc", 3, "doc.lxd", true},      {"any2.ini", 4, "any2.ini", true}, // ... and an RTF one stays RTF
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        // The queued result makes the dialog return this path and filter.
        services.dialogs.saveResults << FileDialogResult{true, folder.path(QString::fromUtf8(c.entered)), c.type};
        ASSERT_TRUE(commands().saveAs());
        type(QStringLiteral("#"));
        ASSERT_TRUE(commands().save());
        const QByteArray bytes = folder.read(QString::fromUtf8(c.written));
        EXPECT_EQ(bytes.startsWith("{\\rtf1"), c.rtf) << bytes.left(40).toStdString();
        EXPECT_EQ(doc().fileFormat(), c.rtf ? FileFormat::Rtf : FileFormat::PlainText);
        EXPECT_EQ(doc().pathOrigin(), PathOrigin::SavedAs);
    }
}

TEST_F(DocumentFilesTest, AnAppendedExtensionNamingAnExistingFileIsConfirmedFirst)
{
    folder.write(QStringLiteral("abc.txt"), "old");
    type(QStringLiteral("new"));
    const struct
    {
        MessageAnswer answer;
        QByteArray after;
        bool saved;
    } cases[] = {
        {MessageAnswer::No, "old", false},
        {MessageAnswer::Yes, "new", true},
    };
    for (const auto &c : cases) {
        services.dialogs.messages.clear();
        services.dialogs.answers = {c.answer};
        // "abc" with filter 1 becomes abc.txt, which exists, so a Yes/No question comes first. No
        // leaves "old" and makes saveAs return false; Yes overwrites the file.
        services.dialogs.saveResults << FileDialogResult{true, folder.path(QStringLiteral("abc")), 1};
        EXPECT_EQ(commands().saveAs(), c.saved);
        ASSERT_EQ(services.dialogs.messages.size(), 1);
        EXPECT_EQ(services.dialogs.messages[0].text,
                  folder.path(QStringLiteral("abc.txt")) + QStringLiteral(" уже существует.\rВы хотите заменить его?"));
        EXPECT_EQ(services.dialogs.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(folder.read(QStringLiteral("abc.txt")), c.after);
        EXPECT_EQ(doc().isNew(), !c.saved);
        EXPECT_EQ(doc().isModified(), !c.saved);
    }
    // A name the dialog itself returned was confirmed there.
    services.dialogs.messages.clear();
    // Here the name already carries the extension and filter 4 adds nothing, so no question is
    // asked.
    services.dialogs.saveResults << FileDialogResult{true, folder.path(QStringLiteral("abc.txt")), 4};
    EXPECT_TRUE(commands().saveAs());
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
}

TEST_F(DocumentFilesTest, TheSaveDialogsNameFieldKeepsWhatItHeldWithoutTheMsWordRule)
{
    type(QStringLiteral("текст"));
    // Nothing is queued, so this dialog is cancelled.
    commands().saveAs(); // cancelled
    services.dialogs.saveResults << FileDialogResult{true, folder.path(QStringLiteral("письмо")), 2};
    commands().saveAs();
    commands().saveAs(); // cancelled: the field is not emptied
    ASSERT_EQ(services.dialogs.saveRequests.size(), 3);
    EXPECT_EQ(services.dialogs.saveRequests[0].fileName, QString());
    EXPECT_EQ(services.dialogs.saveRequests[1].fileName, QString());
    // The third request is preset with the path and filter chosen in the second.
    EXPECT_EQ(services.dialogs.saveRequests[2].fileName, folder.path(QStringLiteral("письмо")));
    EXPECT_EQ(services.dialogs.saveRequests[2].filterIndex, 2);
}

// The window keeps running while a save waits for its write; a text changed
// meanwhile is not in the file and must stay marked as modified.
TEST_F(DocumentFilesTest, ATextChangedWhileTheSaveWaitedStaysModified)
{
    folder.write(QStringLiteral("a.txt"), "old");
    ASSERT_TRUE(commands().openFromCommandLine(folder.path(QStringLiteral("a.txt")), true));
    type(QStringLiteral("saved "));
    // The writer is busy until the timer below has run in the save's wait.
    QSemaphore release;
    std::atomic<bool> timedOut = false;
    // This write to another file holds the writer until release, so the save of a.txt cannot
    // finish before the timer below has run.
    doc().writer().write(folder.path(QStringLiteral("other.txt")), [&] {
        timedOut = !release.tryAcquire(1, 5000);
        return QByteArray("other");
    });
    // Runs inside the save's wait: it types more, then lets the blocked write go on.
    QTimer::singleShot(0, [&] {
        type(QStringLiteral("later "));
        release.release();
    });
    ASSERT_TRUE(commands().save());
    EXPECT_FALSE(timedOut);
    // The file has the text as it was when the save began. The later typing is only in the editor,
    // so the flag stays set.
    EXPECT_EQ(folder.read(QStringLiteral("a.txt")), "saved old");
    EXPECT_EQ(doc().plainText(), QStringLiteral("saved later old"));
    EXPECT_TRUE(doc().isModified());
    // A second save writes everything and clears the flag.
    ASSERT_TRUE(commands().save());
    EXPECT_EQ(folder.read(QStringLiteral("a.txt")), "saved later old");
    EXPECT_FALSE(doc().isModified());
}

// After "Да" in the save question a save that fails must stop the command:
// the text the user could not save stays, still marked as changed.
TEST_F(DocumentFilesTest, ASaveThatFailsAfterYesStopsTheCommand)
{
    QDir(folder.root()).mkdir(QStringLiteral("sub"));
    folder.write(QStringLiteral("other.txt"), "other");
    exitRun();
    // With Reopen1 set before the restart, the recent-file action exists to trigger.
    writeSetting(QStringLiteral("File"), QStringLiteral("Reopen1"), folder.path(QStringLiteral("other.txt")));
    ASSERT_TRUE(startProgram());

    const struct
    {
        const char *name;
        // Leaves a modified document whose save will fail; false for a new one.
        std::function<void()> prepare;
        bool reported;
    } failures[] = {
        {"read-only file",
         [this] {
             folder.write(QStringLiteral("ro.txt"), "saved");
             ASSERT_TRUE(commands().openFromCommandLine(folder.path(QStringLiteral("ro.txt")), true));
             QFile::setPermissions(folder.path(QStringLiteral("ro.txt")), QFile::ReadOwner | QFile::ReadGroup);
         },
         true},
        {"missing folder",
         [this] {
             QDir(folder.root()).mkdir(QStringLiteral("gone"));
             folder.write(QStringLiteral("gone/doc.txt"), "saved");
             ASSERT_TRUE(commands().openFromCommandLine(folder.path(QStringLiteral("gone/doc.txt")), true));
             QDir(folder.path(QStringLiteral("gone"))).removeRecursively();
         },
         true},
        {"cancelled Save As",
         [this] {
             // No discards the current text, so the typed text below makes a modified new
             // document. Its Save As is then cancelled, because no result is queued.
             services.dialogs.answers = {MessageAnswer::No};
             commands().newDocument();
         },
         false},
    };
    const struct
    {
        const char *name;
        std::function<void()> run;
    } commandsToTry[] = {
        {"New", [this] { commands().newDocument(); }},
        {"Open",
         [this] {
             chooseOpen(QStringLiteral("other.txt"));
             commands().open();
         }},
        {"recent file", [this] { main().action(QStringLiteral("N173"))->trigger(); }},
    };
    for (const auto &failure : failures) {
        for (const auto &command : commandsToTry) {
            SCOPED_TRACE(std::string(command.name) + " after a " + failure.name);
            // Prepared afresh for each command, so each one meets its own failing document.
            failure.prepare();
            type(QStringLiteral("несохранённое "));
            const QString path = doc().path();
            const QString text = doc().plainText();
            services.dialogs.messages.clear();
            // Cleared so that the one result chooseOpen queues for Open can be seen to stay
            // unused.
            services.dialogs.openResults.clear();
            services.dialogs.answers = {MessageAnswer::Yes};
            command.run();
            EXPECT_EQ(doc().plainText(), text);
            EXPECT_EQ(doc().path(), path);
            EXPECT_TRUE(doc().isModified());
            // The single Yes was used, and no other question followed.
            EXPECT_TRUE(services.dialogs.answers.isEmpty());
            // The open dialog was never shown.
            EXPECT_EQ(services.dialogs.openResults.size(), command.name == std::string("Open") ? 1 : 0);
            const bool errorShown =
                !services.dialogs.messages.isEmpty() && services.dialogs.messages.last().kind == MessageKind::Error;
            // Only the two file failures report an error; a cancelled Save As shows nothing.
            EXPECT_EQ(errorShown, failure.reported);
            // Whenever the read-only file exists, its content must still be the original.
            if (QFile::exists(folder.path(QStringLiteral("ro.txt")))) {
                EXPECT_EQ(folder.read(QStringLiteral("ro.txt")), "saved");
            }
        }
    }
}

} // namespace
