/*
 * Drives New, Open, Save and Save As through DocumentFixture, whose scripted dialogs supply file
 * choices and answers and record each request and message. Each test checks the effects together:
 * bytes on disk, the document's path and its modified and new flags, the window title, counters
 * under Form in the settings, the Reopen1 entry, log lines, and the working copy Files/Temp.lxd
 * that mirrors the editor's content. Settings read at start are changed by writing Settings.ini
 * and then calling exitRun and startProgram.
 */
#include "support/DocumentFixture.h"

#include "config/IniFile.h"
#include "documents/Document.h"
#include "documents/PlainText.h"

#include <QFile>
#include <QTextEdit>

namespace {

using DocumentCommandsTest = DocumentFixture;

TEST_F(DocumentCommandsTest, SaveAsAppendsTheTypesExtensionAndWritesItsFormat)
{
    // Filter 1 always appends .txt, even to a name already ending in .txt ("letter.txt" becomes
    // "letter.txt.txt"). Filters 2 and 3 append .rtf and .lxd. Filter 4 keeps the name as entered
    // and writes RTF.
    const struct
    {
        const char *entered;
        int type;
        const char *written;
        bool rtf;
    } cases[] = {
        {"letter", 1, "letter.txt", false}, {"letter.txt", 1, "letter.txt.txt", false}, {"memo", 2, "memo.rtf", true},
        {"note", 3, "note.lxd", true},      {"plain name", 4, "plain name", true},
    };
    type(QStringLiteral("Привет"));
    int saves = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        chooseSave(QString::fromUtf8(c.entered), c.type);
        // The document is marked changed before each round, so the later check that the save
        // cleared the flag means something.
        doc().setModified(true);
        commands().saveAs();
        const QString path = folder.path(QString::fromUtf8(c.written));
        const QByteArray bytes = folder.read(QString::fromUtf8(c.written));
        if (c.rtf)
            EXPECT_TRUE(bytes.startsWith("{\\rtf1")) << bytes.left(40).toStdString();
        else
            EXPECT_EQ(bytes, TextCodec::toCp1251(u"Привет"));
        EXPECT_EQ(doc().path(), path);
        EXPECT_EQ(main().windowTitle(), path + QStringLiteral(" - Lettrix v1.8.0.105"));
        EXPECT_FALSE(doc().isModified());
        // Form/Save counts each successful save, so it runs from 1 to 5 over the cases.
        EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Save")), QString::number(++saves));
        EXPECT_EQ(setting(QStringLiteral("File"), QStringLiteral("Reopen1")), path);
        EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Save.log")).last(), QStringLiteral("Сохранён файл: ") + path);
        // After every save, the working copy holds exactly what the editor holds.
        EXPECT_EQ(folder.read(QStringLiteral("Files/Temp.lxd")), doc().editorContent());
    }
    // The first request starts on filter 1. The last request is the fifth, made before filter 4
    // was chosen, so it shows filter 3 from the fourth case.
    const FileDialogRequest &request = services.dialogs.saveRequests.first();
    EXPECT_EQ(request.title, QStringLiteral("Lettrix - Сохранить документ как:"));
    EXPECT_EQ(request.filterIndex, 1);
    ASSERT_EQ(request.filters.size(), 4);
    EXPECT_EQ(request.filters[0].name, QStringLiteral("Текстовый документ (*.txt)"));
    EXPECT_EQ(request.filters[3].name, QStringLiteral("Все файлы (*.*)"));
    // The last chosen type is kept for the rest of the run.
    EXPECT_EQ(services.dialogs.saveRequests.last().filterIndex, 3);
}

TEST_F(DocumentCommandsTest, SaveOfAnOpenedFileKeepsTheFormatItsExtensionNames)
{
    // A Windows-1251 file with CR LF. The "+" typed at the start must be saved in the same
    // encoding and with the same line end.
    folder.write(QStringLiteral("a.txt"), TextCodec::toCp1251(u"строка\r\n"));
    folder.write(QStringLiteral("b.rtf"), "{\\rtf1\\ansi\\ansicpg1251 {\\b \\'cf\\'f0\\'e8}\\par}");
    chooseOpen(QStringLiteral("a.txt"));
    commands().open();
    type(QStringLiteral("+"));
    commands().save();
    EXPECT_EQ(folder.read(QStringLiteral("a.txt")), TextCodec::toCp1251(u"+строка\r\n"));

    chooseOpen(QStringLiteral("b.rtf"));
    commands().open();
    // The RTF was opened directly, so only the three letters remain as plain text, not the markup.
    ASSERT_EQ(doc().plainText(), QStringLiteral("При"));
    type(QStringLiteral("!"));
    commands().save();
    EXPECT_TRUE(folder.read(QStringLiteral("b.rtf")).startsWith("{\\rtf1"));
    // Two saves in this run give a count of 2.
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Save")), QStringLiteral("2"));
    // Save writes neither a log line nor the recent list.
    EXPECT_TRUE(folder.logEntries(QStringLiteral("Temp/Save.log")).isEmpty());
}

TEST_F(DocumentCommandsTest, NewAsksWithThePathAndOnlyNoOrASaveClears)
{
    type(QStringLiteral("черновик"));
    // The path in the question is empty, hence the two spaces, because this document was never
    // saved. Cancel keeps everything, and the Form/New key stays absent.
    services.dialogs.answers = {MessageAnswer::Cancel};
    commands().newDocument();
    EXPECT_EQ(services.dialogs.texts(),
              QStringList({QStringLiteral("Текст в файле  был изменён.\r\rСохранить изменения?")}));
    EXPECT_EQ(doc().plainText(), QStringLiteral("черновик"));
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("New")), QStringLiteral("<absent>"));

    // Yes with a cancelled Save As saved nothing, so nothing may be thrown away.
    services.dialogs.answers = {MessageAnswer::Yes};
    // No save result is queued, so the Save As dialog comes back cancelled.
    commands().newDocument();
    EXPECT_EQ(services.dialogs.saveRequests.size(), 1);
    EXPECT_EQ(doc().plainText(), QStringLiteral("черновик"));
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("New")), QStringLiteral("<absent>"));

    services.dialogs.answers = {MessageAnswer::No};
    commands().newDocument();
    EXPECT_TRUE(doc().plainText().isEmpty());
    EXPECT_FALSE(doc().isModified());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Новый - Lettrix v1.8.0.105"));
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("New")), QStringLiteral("1"));
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).last(), QStringLiteral("Создание нового документа"));
}

TEST_F(DocumentCommandsTest, OpenShowsTheDesignedDialogAndACancelStillRewritesTheWorkingCopy)
{
    type(QStringLiteral("текущий текст"));
    doc().setModified(false);
    // No open result is queued, so the dialog is cancelled; the default filter is 10 of 11.
    commands().open();
    ASSERT_EQ(services.dialogs.openRequests.size(), 1);
    const FileDialogRequest &request = services.dialogs.openRequests.first();
    EXPECT_EQ(request.title, QStringLiteral("Lettrix - Открыть файл:"));
    EXPECT_EQ(request.filterIndex, 10);
    ASSERT_EQ(request.filters.size(), 11);
    EXPECT_EQ(request.filters[4].name, QStringLiteral("Delphi Files"));
    EXPECT_EQ(request.filters[8].name, QStringLiteral("Интернет-страницы (*.htm;*.html,*.php)"));
    EXPECT_EQ(request.filters[9].name, QStringLiteral("Lettrix Files"));
    // The working copy has been rewritten with the current text escaped as RTF, even though
    // nothing was opened.
    EXPECT_TRUE(folder.read(QStringLiteral("Files/Temp.lxd")).contains("\\'f2\\'e5\\'ea"));
}

TEST_F(DocumentCommandsTest, AFileThatCannotBeReadLeavesTheDocumentAsItWas)
{
    type(QStringLiteral("моё"));
    doc().setModified(false);
    // The reason is the user's language too, whatever the system locale says.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("missing.txt"), QStringLiteral("Нет такого файла или папки.")},
        {QStringLiteral("Files"), QStringLiteral("Это папка, а не файл.")},
    };
    for (const auto &[bad, reason] : cases) {
        SCOPED_TRACE(bad.toStdString());
        services.dialogs.messages.clear();
        chooseOpen(bad);
        commands().open();
        ASSERT_EQ(services.dialogs.messages.size(), 1);
        EXPECT_EQ(services.dialogs.messages[0].kind, MessageKind::Error);
        EXPECT_TRUE(services.dialogs.messages[0].text.contains(folder.path(bad)));
        EXPECT_TRUE(services.dialogs.messages[0].text.endsWith(reason))
            << services.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(doc().plainText(), QStringLiteral("моё"));
        // The document keeps its state as new: the failed open did not give it a path.
        EXPECT_TRUE(doc().isNew());
    }
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Open")), QStringLiteral("<absent>"));
}

TEST_F(DocumentCommandsTest, AFailedSaveIsReportedAndNeverCountedAsDone)
{
    type(QStringLiteral("важное"));
    chooseSave(QStringLiteral("Files"), 4); // a folder: cannot be written
    commands().saveAs();
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(services.dialogs.messages[0].kind, MessageKind::Error);
    EXPECT_TRUE(doc().isModified());
    EXPECT_TRUE(doc().isNew());
    // A failed save leaves the counter unset, and the document stays modified and new.
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Save")), QStringLiteral("<absent>"));
}

TEST_F(DocumentCommandsTest, OpeningRtfDirectlyIsFormattedAndThroughTheBufferShowsItsCharacters)
{
    folder.write(QStringLiteral("f.rtf"), "{\\rtf1\\ansi{\\b bold}\\par}");
    chooseOpen(QStringLiteral("f.rtf"));
    commands().open();
    EXPECT_EQ(doc().plainText(), QStringLiteral("bold"));
    // Moving one character forward reads the format of the first letter, which must be bold.
    QTextCursor cursor(doc().richEdit()->document());
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);

    // With OpenInR off after a restart, the same file shows its RTF source as plain text.
    IniFile(folder.path(QStringLiteral("Settings.ini")))
        .writeBool(QStringLiteral("Form"), QStringLiteral("OpenInR"), false);
    exitRun();
    ASSERT_TRUE(startProgram());
    chooseOpen(QStringLiteral("f.rtf"));
    commands().open();
    EXPECT_EQ(doc().plainText(), QStringLiteral("{\\rtf1\\ansi{\\b bold}\\par}"));
}

TEST_F(DocumentCommandsTest, MsWordSuggestsANameFromTheFirstLine)
{
    IniFile(folder.path(QStringLiteral("Settings.ini")))
        .writeBool(QStringLiteral("Form"), QStringLiteral("MSWord"), true);
    exitRun();
    ASSERT_TRUE(startProgram());
    // For "a/b:c\nвторая", '/' and ':' are dropped and the line break becomes ',', which gives
    // "abc,вторая" as the suggested name.
    type(QStringLiteral("a/b:c\nвторая"));
    commands().saveAs();
    ASSERT_EQ(services.dialogs.saveRequests.size(), 1);
    EXPECT_EQ(services.dialogs.saveRequests[0].fileName, QStringLiteral("abc,вторая"));
}

TEST_F(DocumentCommandsTest, TextThatWindows1251CannotHoldIsSavedAsUtf8)
{
    // Two of these characters have no Windows-1251 byte, so the whole file must be written as
    // UTF-8, with no BOM.
    type(QStringLiteral("Привет 中文 😀"));
    chooseSave(QStringLiteral("world"), 1);
    commands().saveAs();
    EXPECT_EQ(folder.read(QStringLiteral("world.txt")), QStringLiteral("Привет 中文 😀").toUtf8());
}

// A file of several megabytes is taken in and copied to the working copy a
// piece at a time: the text, the working copy and a save are as if it had
// been taken whole.
TEST_F(DocumentCommandsTest, ALargeFileOpensAndIsCopiedWhole)
{
    const QByteArray line = QStringLiteral("Строка письма 😀 € номер\r\n").toUtf8();
    // A BOM, then the line repeated 3 MiB divided by its byte length times, then a last line with
    // no line end.
    const QByteArray bytes = "\xef\xbb\xbf" + line.repeated(3 * 1024 * 1024 / line.size()) + "конец";
    folder.write(QStringLiteral("big.txt"), bytes);
    chooseOpen(QStringLiteral("big.txt"));
    commands().open();
    EXPECT_EQ(doc().plainText(), decodePlainText(bytes).text);
    // The working copy is written in the background, so it is awaited before the file is compared.
    commands().waitForWorkingCopy();
    EXPECT_EQ(folder.read(QStringLiteral("Files/Temp.lxd")), doc().editorContent());
    doc().setModified(true);
    ASSERT_TRUE(commands().save());
    // The save must give back every byte, BOM and unterminated last line included.
    EXPECT_EQ(folder.read(QStringLiteral("big.txt")), bytes);
}

TEST_F(DocumentCommandsTest, TheWorkingCopyAlwaysEndsWithTheLatestContent)
{
    QByteArray big;
    for (int k = 0; k < 20000; ++k)
        big += TextCodec::toCp1251(u"Строка письма номер ") + QByteArray::number(k) + "\r\n";
    folder.write(QStringLiteral("big.txt"), big);
    chooseOpen(QStringLiteral("big.txt"));
    commands().open(); // written in the background from the loaded text
    const QByteArray loaded = doc().editorContent();
    type(QStringLiteral("правка "));
    ASSERT_TRUE(commands().saveWorkingCopy().ok); // must not be overtaken by the older write
    commands().waitForWorkingCopy();
    const QByteArray edited = doc().editorContent();
    // The edit must actually change the content; otherwise the last check could not tell the older
    // write from the newer one.
    EXPECT_NE(edited, loaded);
    EXPECT_EQ(folder.read(QStringLiteral("Files/Temp.lxd")), edited);
}

} // namespace
