/*
 * Tests the drag-and-drop handler of the running program under the [Form] settings that choose
 * what a dropped file does: add its text at the start or end of the document, or open it as the
 * document. Each test writes those settings, starts the program through start, queues answers for
 * the confirmation dialogs and then calls the handler or sends real drag events. Afterwards it
 * checks the text, path, window title, modified flag and the counters the program writes back to
 * the settings. The table-driven tests end the program after each row by calling TearDown and
 * resetting program and context, so every row starts again from freshly written settings.
 */
#include "support/DocumentFixture.h"

#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "documents/commands/DroppedFiles.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

namespace {

constexpr char kRtf[] = "{\\rtf1\\ansi\\ansicpg1251 {\\b \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}\\par}";

// Tests start the program themselves through start, after its settings are written, so the program
// reads the values each case needs.
class DroppedFilesTest : public ProgramFixture
{
protected:
    // Clearing the modified flag first means the close is not stopped by the question about
    // unsaved changes. The guard skips the close when a table loop has already ended and reset the
    // program.
    void TearDown() override
    {
        if (program) {
            doc().setModified(false);
            closeAndExit();
        }
    }
    // [Form] settings written before the start, as the settings window keeps them.
    void start(const QList<std::pair<const char *, const char *>> &form)
    {
        // Each run of a table starts from the same counters and drop choice.
        for (const char *key : {"Sobrano", "Open"})
            writeSetting(QStringLiteral("Form"), QLatin1String(key), QStringLiteral("0"));
        // All three drop choices are reset to 0, so only the key a case sets to 1 is on. Otherwise
        // a choice written by an earlier row would stay on.
        for (const char *key : {"Drag and Drop New", "Drag and Drop Start", "Drag and Drop Finish"})
            writeSetting(QStringLiteral("Form"), QLatin1String(key), QStringLiteral("0"));
        // Case keys are written after the zeros, so they take their place.
        for (const auto &[key, value] : form)
            writeSetting(QStringLiteral("Form"), QLatin1String(key), QLatin1String(value));
        // ASSERT_TRUE in a void helper returns only from this helper. The calling test carries on,
        // so a failed start also shows up as later failures.
        ASSERT_TRUE(startProgram());
    }
    Document &doc() { return main().document(); }
    DroppedFiles &dropped() { return *main().findChild<DroppedFiles *>(); }
    QString sobrano() const { return setting(QStringLiteral("Form"), QStringLiteral("Sobrano")); }
    // Sends a drag-enter and then a drop with the same data, in the order a real drag delivers
    // them. processEvents lets any queued work from the drop finish before the test checks the
    // results.
    void dropEvent(QWidget *target, QMimeData &data)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QApplication::processEvents();
    }
};

TEST_F(DroppedFilesTest, CombiningPutsTheFilesTextBeforeOrAfterAsPlainText)
{
    // Each row turns on one drop choice and sets the number of empty lines used between the texts,
    // the file's bytes and whether the file is loaded directly (OpenInR). It gives the plain text
    // expected afterwards.
    const struct
    {
        const char *mode; // the [Form] key that is on
        // Written to both EnterStart and EnterFinish. With Start and "2", the file "x\r\n" gives
        // "x\n\n\n" before the document: the file's CRLF becomes one line end, and two empty lines
        // follow it.
        const char *emptyLines;
        // CRLF in the file shows as a single line end in plain text: "x\r\ny" gives "x\ny\n" ahead
        // of the document.
        const char *fileBytes;
        bool directly;
        const char *expected;
    } cases[] = {
        {"Drag and Drop Start", "0", "x\r\ny", true, "x\ny\nдок\nумент\n"},
        {"Drag and Drop Start", "2", "x\r\n", true, "x\n\n\nдок\nумент\n"},
        {"Drag and Drop Finish", "0", "x", true, "док\nумент\nx\n"},
        {"Drag and Drop Finish", "2", "x", true, "док\nумент\n\n\nx\n"},
        // Loaded directly an RTF file gives its visible text, through the
        // buffer its characters as they stand.
        {"Drag and Drop Finish", "0", kRtf, true, "док\nумент\nПривет\n"},
        {"Drag and Drop Finish", "0", kRtf, false,
         "док\nумент\n{\\rtf1\\ansi\\ansicpg1251 {\\b "
         "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}\\par}\n"},
    };
    for (const auto &c : cases) {
        // Names the row in failure messages, because all rows share one set of EXPECT lines.
        SCOPED_TRACE(std::string(c.mode) + " " + c.emptyLines + " " + c.fileBytes);
        start({{c.mode, "1"},
               {"EnterStart", c.emptyLines},
               {"EnterFinish", c.emptyLines},
               {"OpenInR", c.directly ? "1" : "0"}});
        folder.write(QStringLiteral("dropped.txt"), c.fileBytes);
        // The bold first word checks that combining leaves only plain text. Even with Finish,
        // where the document's own text stays first, boldAtStart must be false afterwards.
        doc().richEdit()->setHtml(QStringLiteral("<b>док</b><br>умент"));
        doc().setModified(false);
        const QString pathBefore = doc().path(), titleBefore = main().windowTitle();
        // One Yes is queued for the confirmation question whose wording is checked below.
        services.dialogs.answers << MessageAnswer::Yes;

        EXPECT_TRUE(dropped().drop(folder.path(QStringLiteral("dropped.txt"))));

        EXPECT_EQ(doc().plainText(), QString::fromUtf8(c.expected));
        EXPECT_FALSE(boldAtStart(doc()));
        EXPECT_EQ(services.dialogs.texts().last(), QStringLiteral("Вы точно хотите добавить текст в ") +
                                                       (QLatin1String(c.mode) == QLatin1String("Drag and Drop Start")
                                                            ? QStringLiteral("начало документа?")
                                                            : QStringLiteral("конец документа?")));
        // start reset Sobrano to 0, so one successful combine leaves exactly 1.
        EXPECT_EQ(sobrano(), QStringLiteral("1"));
        EXPECT_TRUE(doc().isModified());
        // Combining changes only the content: the path and title stay as they were before the
        // drop.
        EXPECT_EQ(doc().path(), pathBefore);
        EXPECT_EQ(main().windowTitle(), titleBefore);
        // The working copy under Files holds exactly what the editor now contains.
        EXPECT_EQ(folder.read(QStringLiteral("Files/Temp.lxd")), doc().editorContent());
        // The program and its context are dropped here, so the next row's start begins fresh. The
        // fixture's own TearDown later finds program empty and does nothing.
        TearDown();
        program.reset();
        context.reset();
    }
}

// Into an empty document the file is loaded as it stands, so the RTF keeps its bold start. The
// document stays new, unlike a combine into existing text.
TEST_F(DroppedFilesTest, CombiningIntoAnEmptyDocumentLoadsTheFileAndKeepsThePath)
{
    start({{"Drag and Drop Start", "1"}});
    folder.write(QStringLiteral("dropped.rtf"), kRtf);
    services.dialogs.answers << MessageAnswer::Yes;
    EXPECT_TRUE(dropped().drop(folder.path(QStringLiteral("dropped.rtf"))));
    EXPECT_EQ(doc().plainText(), QStringLiteral("Привет"));
    EXPECT_TRUE(boldAtStart(doc()));
    EXPECT_TRUE(doc().isNew());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Новый - Lettrix v1.8.0.105"));
    EXPECT_EQ(sobrano(), QStringLiteral("1"));
}

TEST_F(DroppedFilesTest, ACancelledOrFailedDropChangesNothing)
{
    // Rows cover a cancelled confirmation, a folder dropped as a file (Files is the folder that
    // holds the working copy) and a path that does not exist, for both adding and opening.
    const struct
    {
        const char *mode;
        const char *file; // relative to the program folder
        MessageAnswer answer;
        const char *message; // the start of the error shown, or empty
    } cases[] = {
        {"Drag and Drop Start", "here.txt", MessageAnswer::Cancel, ""},
        {"Drag and Drop Finish", "Files", MessageAnswer::Yes, "Не удалось открыть файл"},
        {"Drag and Drop Finish", "missing.txt", MessageAnswer::Yes, "Не удалось открыть файл"},
        {"Drag and Drop New", "Files", MessageAnswer::Yes, "Не удалось открыть файл"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.file);
        start({{c.mode, "1"}});
        folder.write(QStringLiteral("here.txt"), "x");
        doc().richEdit()->setPlainText(QStringLiteral("текст"));
        doc().setModified(false);
        // Opening as the document asks only about unsaved changes, and this document is
        // unmodified, so no answer is queued for that choice.
        if (QLatin1String(c.mode) != QLatin1String("Drag and Drop New"))
            services.dialogs.answers << c.answer;

        EXPECT_FALSE(dropped().drop(folder.path(QString::fromUtf8(c.file))));

        EXPECT_EQ(doc().plainText(), QStringLiteral("текст"));
        // A failed or cancelled drop leaves the document new and unmodified, and it counts nothing
        // in Sobrano or Open.
        EXPECT_TRUE(doc().isNew());
        EXPECT_FALSE(doc().isModified());
        EXPECT_EQ(sobrano(), QStringLiteral("0"));
        EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Open")), QStringLiteral("0"));
        if (*c.message) {
            EXPECT_TRUE(services.dialogs.texts().last().startsWith(QString::fromUtf8(c.message)))
                << services.dialogs.texts().last().toStdString();
        }
        TearDown();
        program.reset();
        context.reset();
    }
}

TEST_F(DroppedFilesTest, OpeningAsTheDocumentAsksAboutChangesFirst)
{
    start({{"Drag and Drop New", "1"}});
    folder.write(QStringLiteral("dropped.txt"), "x");
    const QString path = folder.path(QStringLiteral("dropped.txt"));
    doc().richEdit()->setPlainText(QStringLiteral("несохранённое"));
    // Marking the text modified makes opening ask about saving it first. Cancel must keep the
    // text.
    doc().setModified(true);
    services.dialogs.answers << MessageAnswer::Cancel;
    EXPECT_FALSE(dropped().drop(path));
    EXPECT_EQ(doc().plainText(), QStringLiteral("несохранённое"));
    EXPECT_EQ(services.dialogs.texts().last(), QStringLiteral("Текст в файле был изменён.\r\rСохранить изменения?"));

    // No discards the edits and goes on. The dropped file becomes the document with its own path,
    // the Dropped origin and a title built from that path.
    services.dialogs.answers << MessageAnswer::No;
    EXPECT_TRUE(dropped().drop(path));
    EXPECT_EQ(doc().plainText(), QStringLiteral("x"));
    EXPECT_EQ(doc().path(), path);
    EXPECT_EQ(doc().pathOrigin(), PathOrigin::Dropped);
    EXPECT_EQ(main().windowTitle(), path + QStringLiteral(" - Lettrix v1.8.0.105"));
    EXPECT_FALSE(doc().isModified());
    // Open counts the successful open, and the path is written to both Reopen and Reopen1.
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("Open")), QStringLiteral("1"));
    EXPECT_EQ(setting(QStringLiteral("File"), QStringLiteral("Reopen")), path);
    EXPECT_EQ(setting(QStringLiteral("File"), QStringLiteral("Reopen1")), path);
}

TEST_F(DroppedFilesTest, AFileDroppedOnTheEditorIsOpenedAndDroppedTextIsInserted)
{
    start({{"Drag and Drop New", "1"}});
    folder.write(QStringLiteral("first.txt"), "первый");
    folder.write(QStringLiteral("second.txt"), "второй");
    QMimeData files;
    // Only the first of several files counts.
    files.setUrls({QUrl::fromLocalFile(folder.path(QStringLiteral("first.txt"))),
                   QUrl::fromLocalFile(folder.path(QStringLiteral("second.txt")))});
    // Drops go to the editor's viewport, the widget that receives them in a QTextEdit. Only the
    // first URL is opened.
    dropEvent(doc().richEdit()->viewport(), files);
    EXPECT_EQ(doc().plainText(), QStringLiteral("первый"));
    EXPECT_EQ(doc().path(), folder.path(QStringLiteral("first.txt")));

    QMimeData text;
    text.setText(QStringLiteral("вставка "));
    doc().richEdit()->moveCursor(QTextCursor::Start);
    dropEvent(doc().richEdit()->viewport(), text);
    EXPECT_TRUE(doc().plainText().contains(QStringLiteral("вставка"))) << doc().plainText().toStdString();
    // Dropped text is inserted into the document. The path stays that of the opened file, so no
    // file was opened.
    EXPECT_EQ(doc().path(), folder.path(QStringLiteral("first.txt")));

    // The window's own area (its tool bars, status bar) takes files too.
    services.dialogs.answers << MessageAnswer::No;
    // The No answers the unsaved-changes question raised by the inserted text. The first file then
    // opens again and replaces the text.
    dropEvent(&main(), files);
    EXPECT_EQ(doc().plainText(), QStringLiteral("первый"));
}

} // namespace
