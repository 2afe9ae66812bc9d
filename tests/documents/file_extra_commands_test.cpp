/*
 * Tests the extra file commands against a started program: quick save, saving a selection,
 * appending to a file, reopening the last file, opening the working copy, merging a file in, and
 * printing. Each test calls the command object found under the main window and supplies file
 * choices and dialog answers through the fixture's services. It then checks the files on disk, the
 * document's path, title and modified flag, and the counters kept in the [Form] settings.
 */
#include "support/DocumentFixture.h"

#include "documents/commands/DocumentPrinting.h"
#include "documents/commands/FileExtraCommands.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextEdit>

namespace {

class FileExtraCommandsTest : public DocumentFixture
{
protected:
    FileExtraCommands &extras() { return *main().findChild<FileExtraCommands *>(); }
    QString counter(const char *key) const { return setting(QStringLiteral("Form"), QLatin1String(key)); }
    // The anchor is set at from and the position at to. Positions count characters in the editor's
    // document, and each block break counts as one.
    void select(int from, int to)
    {
        QTextCursor cursor(doc().richEdit()->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        doc().richEdit()->setTextCursor(cursor);
    }
};

TEST_F(FileExtraCommandsTest, QuickSaveWritesADatedRtfFileAndTakesItsPath)
{
    // The name is day.month.year - hour.minute.second with two-digit parts, followed by .rtf.
    EXPECT_EQ(quickSaveFileName(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))),
              QStringLiteral("02.01.2026 - 03.04.05.rtf"));
    type(QStringLiteral("Письмо"));
    extras().quickSave();
    // The file name is compared literally, so the save must see one fixed moment rather than the
    // real time.
    const QString name = QStringLiteral("12.12.2026 - 10.30.15.rtf");
    const QString path = folder.path(QStringLiteral("Quick Save/")) + name;
    // Quick save writes RTF, and the document then takes that file's path and becomes unmodified.
    EXPECT_TRUE(folder.read(QStringLiteral("Quick Save/") + name).startsWith("{\\rtf1"));
    EXPECT_EQ(doc().path(), path);
    EXPECT_EQ(main().windowTitle(), path + QStringLiteral(" - Lettrix v1.8.0.105"));
    EXPECT_FALSE(doc().isModified());
    EXPECT_EQ(counter("Save"), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("File"), QStringLiteral("Reopen1")), path);
    ASSERT_FALSE(services.tray.balloons.isEmpty());
    EXPECT_EQ(services.tray.balloons.last().title, QStringLiteral("Быстрое сохранение"));
    EXPECT_EQ(services.tray.balloons.last().text, QStringLiteral("Файл сохранён в ") + name +
                                                      QStringLiteral("\rФайл находится в папке: \r") +
                                                      folder.path(QStringLiteral("Quick Save/")));
    // A successful save leaves nothing in Temp/Save.log.
    EXPECT_TRUE(folder.logEntries(QStringLiteral("Temp/Save.log")).isEmpty());
}

TEST_F(FileExtraCommandsTest, QuickSaveOfAnEmptyDocumentAsksAndAMissingFolderChangesNothing)
{
    // No to the empty-document question ends the command before anything is written.
    services.dialogs.answers << MessageAnswer::No;
    extras().quickSave();
    EXPECT_EQ(services.dialogs.texts().last(),
              QStringLiteral("Текущий документ пуст!\r\rПродолжить быстрое сохранение?"));
    EXPECT_TRUE(QDir(folder.path(QStringLiteral("Quick Save"))).isEmpty());

    // With the Quick Save folder removed the write fails. The document stays new and modified, and
    // Save does not reach 1.
    QDir(folder.path(QStringLiteral("Quick Save"))).removeRecursively();
    type(QStringLiteral("текст"));
    extras().quickSave();
    EXPECT_TRUE(services.dialogs.texts().last().startsWith(QStringLiteral("Не удалось записать файл")))
        << services.dialogs.texts().last().toStdString();
    EXPECT_TRUE(doc().isNew());
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Новый - Lettrix v1.8.0.105"));
    EXPECT_NE(counter("Save"), QStringLiteral("1"));
}

TEST_F(FileExtraCommandsTest, SaveSelectionWritesTheFragmentAsPlainTextWhateverTheType)
{
    // With no selection the command only warns, and no save dialog is requested.
    extras().saveSelection();
    EXPECT_EQ(services.dialogs.texts().last(), QStringLiteral("Сначала выделите нужный фрагмент текста!"));
    EXPECT_TRUE(services.dialogs.saveRequests.isEmpty());

    doc().richEdit()->setHtml(QStringLiteral("<b>первая</b><p>вторая строка</p>"));
    doc().setModified(true);
    // The text is "первая", a block break, then "вторая строка". Positions 2 to 12 cover "рвая" (2
    // to 5), the break (6) and "втора" (7 to 11), which is the expected file content.
    select(2, 12);
    chooseSave(QStringLiteral("фрагмент"), 2);
    extras().saveSelection();
    // The fragment is written as plain text through TextCodec::toCp1251 despite the .rtf name,
    // with the block break as CRLF.
    EXPECT_EQ(folder.read(QStringLiteral("фрагмент.rtf")), TextCodec::toCp1251(u"рвая\r\nвтора"));
    EXPECT_EQ(services.dialogs.saveRequests.last().title, QStringLiteral("Lettrix - Сохранить фрагмент текста как:"));
    // Saving a fragment does not rename the document or clear its modified flag, but the file
    // still counts in Save and enters the reopen list.
    EXPECT_TRUE(doc().isNew());
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(counter("Save"), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("File"), QStringLiteral("Reopen1")), folder.path(QStringLiteral("фрагмент.rtf")));
}

TEST_F(FileExtraCommandsTest, AppendToFileAddsTheTextInTheFilesEncodingAndNeverCreatesAFile)
{
    folder.write(QStringLiteral("log.txt"), "old\n");
    folder.write(QStringLiteral("utf.txt"), "старое\r\n");
    type(QStringLiteral("новое"));
    chooseOpen(QStringLiteral("log.txt"));
    extras().appendToFile();
    // With no selection the whole text is appended. In this file it is encoded as toCp1251 gives
    // and ends with LF, like the line already there.
    EXPECT_EQ(folder.read(QStringLiteral("log.txt")), QByteArray("old\n") + TextCodec::toCp1251(u"новое\n"));
    select(0, 2);
    chooseOpen(QStringLiteral("utf.txt"));
    extras().appendToFile();
    // With a selection only that part is appended ("но", positions 0 to 2). It is kept as UTF-8
    // with CRLF, as that file already is, and Add counts both appends.
    EXPECT_EQ(folder.read(QStringLiteral("utf.txt")), QByteArray("старое\r\nно\r\n"));
    EXPECT_EQ(counter("Add"), QStringLiteral("2"));

    // Appending never creates a file. A missing one gives an error, and Add stays at 2.
    chooseOpen(QStringLiteral("nothing.txt"));
    extras().appendToFile();
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("nothing.txt"))));
    EXPECT_TRUE(services.dialogs.texts().last().startsWith(QStringLiteral("Не удалось дописать файл")));
    EXPECT_EQ(counter("Add"), QStringLiteral("2"));
}

TEST_F(FileExtraCommandsTest, ReopenLoadsTheFileOpenedLastOrBeepsWhenItIsGone)
{
    folder.write(QStringLiteral("a.txt"), "первый");
    chooseOpen(QStringLiteral("a.txt"));
    commands().open();
    type(QStringLiteral("правка "));
    // The edit makes reopening ask about unsaved changes. No discards them and reloads the file as
    // it is on disk.
    services.dialogs.answers << MessageAnswer::No;
    extras().reopenLast();
    EXPECT_EQ(doc().plainText(), QStringLiteral("первый"));
    EXPECT_FALSE(doc().isModified());

    // With the file gone, reopening beeps once, shows the message and keeps the current text.
    QFile::remove(folder.path(QStringLiteral("a.txt")));
    extras().reopenLast();
    EXPECT_EQ(services.sound.beeps, 1);
    EXPECT_EQ(services.dialogs.texts().last(), QStringLiteral("Невозможно открыть несуществующий файл!"));
    EXPECT_EQ(doc().plainText(), QStringLiteral("первый"));
}

TEST_F(FileExtraCommandsTest, BackupOpensTheWorkingCopyUnderItsOwnPath)
{
    folder.write(QStringLiteral("a.txt"), "из файла");
    chooseOpen(QStringLiteral("a.txt"));
    commands().open();
    // The working copy under Files still holds the opened file's text after the editor is cleared.
    // The title shows its path relative to the program folder.
    doc().clear();
    extras().openBackup();
    EXPECT_EQ(doc().plainText(), QStringLiteral("из файла"));
    EXPECT_EQ(doc().path(), folder.path(QStringLiteral("Files/Temp.lxd")));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Files/Temp.lxd - Lettrix v1.8.0.105"));
    EXPECT_FALSE(doc().isModified());
}

TEST_F(FileExtraCommandsTest, MergeAppendsTheFilesTextAndKeepsOnlyTheTextOfRtf)
{
    folder.write(QStringLiteral("m.rtf"), "{\\rtf1\\ansi\\ansicpg1251 {\\b \\'cf\\'f0\\'e8}\\par}");
    chooseOpen(QStringLiteral("m.rtf"));
    extras().merge();
    // Merging keeps only the RTF's text, without its bold, and adds a line end after it.
    EXPECT_EQ(doc().plainText(), QStringLiteral("При\n"));
    EXPECT_FALSE(boldAtStart(doc()));
    chooseOpen(QStringLiteral("m.rtf"));
    extras().merge();
    // A second merge appends again. Sobrano counts both merges, and the document stays new and
    // modified.
    EXPECT_EQ(doc().plainText(), QStringLiteral("При\nПри\n"));
    EXPECT_TRUE(doc().isModified());
    EXPECT_TRUE(doc().isNew());
    EXPECT_EQ(counter("Sobrano"), QStringLiteral("2"));
}

TEST_F(FileExtraCommandsTest, PrintingToPdfGivesTheDocumentsTextUnderItsFirstLine)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/install-deps.sh";
    // The job name is the first line, cut to 255 characters: 300 'a' followed by "\nb" gives 255
    // 'a'.
    EXPECT_EQ(printJobName(QString(300, QLatin1Char('a')) + QStringLiteral("\nb")), QString(255, QLatin1Char('a')));

    doc().richEdit()->setHtml(QStringLiteral("<p align=center><b>Заголовок письма</b></p><p>Второй абзац.</p>"));
    const QString pdf = folder.path(QStringLiteral("printed.pdf"));
    // The printer dialog is answered in code: it must be the Print kind and it turns the printer
    // into a PDF file writer.
    services.dialogs.printerDialog = [&pdf](QPrinter &printer, PrintDialogKind kind) {
        EXPECT_EQ(kind, PrintDialogKind::Print);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    main().action(QStringLiteral("N12"))->trigger();
    QProcess text;
    text.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    // simplified joins the extracted lines, so the two paragraphs read as one line separated by a
    // space.
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_EQ(printed, QStringLiteral("Заголовок письма Второй абзац."));
    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished());
    // The PDF's metadata also carries the first line, taken from the job name.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Заголовок письма")));

    // A PDF that cannot be written is not a printed document.
    services.dialogs.printerDialog = [this](QPrinter &printer, PrintDialogKind) {
        // The output folder does not exist, so writing the PDF fails and an error is shown
        // instead.
        printer.setOutputFileName(folder.path(QStringLiteral("no folder/printed.pdf")));
        return true;
    };
    main().action(QStringLiteral("N12"))->trigger();
    EXPECT_EQ(services.dialogs.texts().last(), QStringLiteral("Не удалось напечатать документ."));
}

} // namespace
