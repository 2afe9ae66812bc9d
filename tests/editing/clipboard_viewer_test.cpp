/*
 * Tests the window that shows and edits the system clipboard. It follows clipboard changes unless
 * an edit is pending, and writes an accepted edit back after a confirmation. It clears the
 * clipboard to a single space, saves the content or a selected piece as RTF with ".lxd" appended,
 * quick-saves to a settings folder with a tray balloon, and opens a document into the clipboard.
 * Snapshot naming is tested on its own first; the fixture fixes the clock and turns logging on
 * before start-up, then reaches buttons by numbered object names.
 */
#include "support/ProgramFixture.h"

#include "documents/FileText.h"
#include "editing/ClipboardSnapshot.h"
#include "editing/ClipboardViewerWindow.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

TEST(ClipboardSnapshot, NamesOfSnapshots)
{
    // The quick name puts zero-padded day, month and year, then hours, minutes and seconds
    // separated by dots, ahead of a fixed caption.
    EXPECT_EQ(ClipboardSnapshot::quickName(QDateTime(QDate(2026, 12, 8), QTime(14, 5, 9))),
              QStringLiteral("08.12.2026 - 14.05.09 - Слепок стандартного буфера обмена"));
    // ".lxd" is appended as typed, also after a name that ends so.
    EXPECT_EQ(ClipboardSnapshot::withExtension(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x.lxd"));
    EXPECT_EQ(ClipboardSnapshot::withExtension(QStringLiteral("/tmp/x.lxd")), QStringLiteral("/tmp/x.lxd.lxd"));
}

class ClipboardViewerTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        // Log1 set to 1 turns on the log that the first test reads; this and the clock must be set
        // before the program starts.
        writeSetting(QStringLiteral("Form"), QStringLiteral("Log1"), QStringLiteral("1"));
        now = QDateTime(QDate(2026, 12, 8), QTime(14, 5, 9));
        ASSERT_TRUE(startProgram());
    }
    void TearDown() override
    {
        window().close();
        closeAndExit();
    }
    ClipboardViewerWindow &window() { return *context->forms.clipboardViewer; }
    QTextEdit *view() { return control<QTextEdit>("RichEdit1"); }
    // Buttons are found by the object name "SpeedButton" followed by their number.
    QPushButton *button(int n) { return control<QPushButton>(("SpeedButton" + std::to_string(n)).c_str()); }
    template <typename T> T *control(const char *name)
    {
        T *found = window().findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void open() { main().action(QStringLiteral("N189"))->trigger(); }
    QString shown() { return view()->toPlainText(); }
    const ShownMessage &lastMessage() { return services.dialogs.messages.last(); }
    // Queues one accepted save-dialog result with filter 1 for the next save request.
    void chooseSave(const QString &name) { services.dialogs.saveResults << FileDialogResult{true, name, 1}; }
    QString savedText(const QString &path)
    {
        QString text;
        EXPECT_TRUE(readFileText(path, true, text).ok) << path.toStdString();
        return text;
    }
};

TEST_F(ClipboardViewerTest, ShowsTheClipboardAndPutsAnAcceptedEditBack)
{
    services.clipboard.setText(QStringLiteral("abc"));
    open();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).last(),
              QStringLiteral("Запуск утилиты \"Буфер обмена\""));
    EXPECT_EQ(shown(), QStringLiteral("abc"));
    EXPECT_EQ(view()->textCursor().position(), 0);
    QPushButton *accept = button(6);
    EXPECT_FALSE(accept->isEnabled());

    view()->moveCursor(QTextCursor::End);
    QTest::keyClicks(view(), QStringLiteral("def"));
    EXPECT_TRUE(accept->isEnabled());
    // Cancel leaves the clipboard unchanged.
    services.dialogs.answers << MessageAnswer::Cancel;
    accept->click();
    EXPECT_EQ(services.clipboard.content, QStringLiteral("abc"));
    EXPECT_EQ(lastMessage().text,
              QStringLiteral("Вы точно хотите применить изменения? Это вызовет необратимые последствия."));
    EXPECT_EQ(lastMessage().kind, MessageKind::Confirmation);

    services.dialogs.answers << MessageAnswer::Ok;
    accept->click();
    EXPECT_EQ(services.clipboard.content, QStringLiteral("abcdef"));
    // After the write the view equals the clipboard, so Accept disables itself and the cursor
    // returns to the start.
    EXPECT_FALSE(accept->isEnabled());
    EXPECT_EQ(view()->textCursor().position(), 0);
}

TEST_F(ClipboardViewerTest, FollowsTheClipboardButKeepsAnEditInProgress)
{
    services.clipboard.setText(QStringLiteral("first"));
    open();
    services.clipboard.setRichText(QStringLiteral("second bold"), QStringLiteral("second <b>bold</b>"));
    EXPECT_EQ(shown(), QStringLiteral("second bold"));
    // Position 8 sits just after the "b" of "bold" ("second " is seven characters), and the format
    // at a position is that of the character before it, so a bold font proves the HTML was used.
    QTextCursor bold(view()->document());
    bold.setPosition(8);
    EXPECT_TRUE(bold.charFormat().font().bold()); // shown as rich text

    // Typing makes an edit pending, so the next clipboard change is not shown.
    QTest::keyClicks(view(), QStringLiteral("my "));
    services.clipboard.setText(QStringLiteral("third"));
    EXPECT_EQ(shown(), QStringLiteral("my second bold"));
    // Refresh discards the pending edit, reads the clipboard again and disables Accept.
    button(1)->click(); // "Обновить"
    EXPECT_EQ(shown(), QStringLiteral("third"));
    EXPECT_FALSE(button(6)->isEnabled());

    // Closing drops what the view held; the next showing reads the clipboard anew.
    QTest::keyClicks(view(), QStringLiteral("unaccepted "));
    window().close();
    EXPECT_TRUE(shown().isEmpty());
    open();
    EXPECT_EQ(shown(), QStringLiteral("third"));
}

TEST_F(ClipboardViewerTest, ClearingLeavesOneSpaceOnTheClipboard)
{
    services.clipboard.setText(QStringLiteral("secret"));
    open();
    services.dialogs.answers << MessageAnswer::Cancel;
    button(8)->click();
    EXPECT_EQ(services.clipboard.content, QStringLiteral("secret"));
    EXPECT_EQ(lastMessage().text, QStringLiteral("Вы точно хотите очистить стандартный буфер обмена?"));
    services.dialogs.answers << MessageAnswer::Ok;
    button(8)->click();
    // Clearing puts one space on the clipboard rather than nothing, and the view shows it.
    EXPECT_EQ(services.clipboard.content, QStringLiteral(" "));
    EXPECT_EQ(shown(), QStringLiteral(" "));
}

TEST_F(ClipboardViewerTest, SavingAppendsTheExtensionAsTyped)
{
    services.clipboard.setText(QStringLiteral("snapshot text"));
    open();
    // Both typed names get ".lxd" appended, giving x.lxd and x.lxd.lxd.
    for (const char *typed : {"x", "x.lxd"}) {
        chooseSave(folder.path(QLatin1String(typed)));
        button(3)->click();
    }
    EXPECT_EQ(services.dialogs.saveRequests[0].title, QStringLiteral("Lettrix - Сохранить слепок как:"));
    EXPECT_EQ(services.dialogs.saveRequests[0].filters[0].name, QStringLiteral("Lettrix File (*.lxd)"));
    EXPECT_EQ(savedText(folder.path(QStringLiteral("x.lxd"))), QStringLiteral("snapshot text"));
    EXPECT_EQ(savedText(folder.path(QStringLiteral("x.lxd.lxd"))), QStringLiteral("snapshot text"));
    // The file is RTF whatever its extension.
    EXPECT_TRUE(folder.read(QStringLiteral("x.lxd")).startsWith("{\\rtf"));
}

TEST_F(ClipboardViewerTest, AQuickSnapshotGoesToItsFolderWithABalloon)
{
    services.clipboard.setText(QStringLiteral("quick"));
    open();
    // The file goes into "Quick Save/" under the fixture folder, named from the clock.
    ASSERT_TRUE(window().quickSave());
    const QString name = QStringLiteral("08.12.2026 - 14.05.09 - Слепок стандартного буфера обмена.lxd");
    EXPECT_EQ(savedText(folder.path(QStringLiteral("Quick Save/")) + name), QStringLiteral("quick"));
    ASSERT_EQ(services.tray.balloons.size(), 1);
    EXPECT_EQ(services.tray.balloons[0].title, QStringLiteral("Быстрое сохранение"));
    EXPECT_EQ(services.tray.balloons[0].text, QStringLiteral("Слепок сохранён в ") + name +
                                                  QStringLiteral("\rФайл находится в папке: \r") +
                                                  folder.path(QStringLiteral("Quick Save/")));
    // The balloon stays up for 10000 ms.
    EXPECT_EQ(services.tray.balloons[0].msecs, 10000);

    // A second ticking by during the save: the balloon still names the file
    // that was written.
    context->clock = [moment = now]() mutable { return moment = moment.addSecs(1); };
    ASSERT_TRUE(window().quickSave());
    const QString later = QStringLiteral("08.12.2026 - 14.05.10 - Слепок стандартного буфера обмена.lxd");
    EXPECT_EQ(savedText(folder.path(QStringLiteral("Quick Save/")) + later), QStringLiteral("quick"));
    ASSERT_EQ(services.tray.balloons.size(), 2);
    EXPECT_TRUE(services.tray.balloons[1].text.startsWith(QStringLiteral("Слепок сохранён в ") + later));
}

TEST_F(ClipboardViewerTest, AQuickSnapshotFolderThatIsGoneIsReportedAndNothingIsWritten)
{
    closeAndExit();
    // The folder is set while the program is stopped, so start-up reads a path that does not
    // exist.
    writeSetting(QStringLiteral("Form"), QStringLiteral("BuferSaveDir"), folder.path(QStringLiteral("gone")));
    ASSERT_TRUE(startProgram());
    services.clipboard.setText(QStringLiteral("quick"));
    open();
    EXPECT_FALSE(window().quickSave());
    EXPECT_EQ(lastMessage().kind, MessageKind::Error);
    EXPECT_TRUE(lastMessage().text.contains(folder.path(QStringLiteral("gone"))));
    EXPECT_TRUE(services.tray.balloons.isEmpty());
    // No snapshot file appears anywhere in the fixture folder.
    EXPECT_EQ(QDir(folder.root()).entryList(QStringList{QStringLiteral("*Слепок*")}), QStringList());
}

TEST_F(ClipboardViewerTest, APieceIsSavedOnlyWhenSelectedAndLeavesTheClipboard)
{
    services.clipboard.setText(QStringLiteral("whole text here"));
    open();
    // Without a selection, piece saving shows a message and opens no save dialog.
    button(7)->click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("Сначала выделите нужный фрагмент текста!"));
    EXPECT_TRUE(services.dialogs.saveRequests.isEmpty());

    QTextCursor cursor = view()->textCursor();
    // Positions 6 to 10 are "text".
    cursor.setPosition(6);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
    chooseSave(folder.path(QStringLiteral("piece")));
    button(7)->click();
    EXPECT_EQ(savedText(folder.path(QStringLiteral("piece.lxd"))), QStringLiteral("text"));
    // Saving a piece leaves the clipboard untouched.
    EXPECT_EQ(services.clipboard.content, QStringLiteral("whole text here"));
}

TEST_F(ClipboardViewerTest, TheContextMenuCopiesOrDeletesAPieceAndShowsTheClipboard)
{
    services.clipboard.setText(QStringLiteral("one two three"));
    open();
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
    // Deleting "two" writes the changed text straight to the clipboard, leaving two spaces, and
    // the view follows it.
    control<QAction>("N5")->trigger(); // "Удалить"
    EXPECT_EQ(services.clipboard.content, QStringLiteral("one  three"));
    EXPECT_EQ(shown(), QStringLiteral("one  three"));

    // Select-all is overridden at once by the cursor below, so only positions 0 to 3, "one", end
    // up selected.
    view()->selectAll();
    cursor = view()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
    // Copy puts only the selection on the clipboard, and the view then shows just that.
    control<QAction>("N4")->trigger(); // "Копировать"
    EXPECT_EQ(services.clipboard.content, QStringLiteral("one"));
    EXPECT_EQ(shown(), QStringLiteral("one"));
    EXPECT_FALSE(control<QAction>("N3")->isVisible());
}

TEST_F(ClipboardViewerTest, OpeningADocumentMakesItTheClipboardAfterTheQuestion)
{
    folder.write(QStringLiteral("doc.lxd"), QByteArray("{\\rtf1\\ansi {\\b loaded} text\\par}"));
    services.clipboard.setText(QStringLiteral("old"));
    open();
    services.dialogs.answers << MessageAnswer::Cancel;
    // Cancel to the question opens no file dialog and leaves the clipboard as it was.
    button(4)->click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("Вы точно хотите открыть документ?\r\rЭто приведёт к потере "
                                                 "содержимого стандартного буфера обмена."));
    EXPECT_EQ(lastMessage().kind, MessageKind::Information);
    EXPECT_TRUE(services.dialogs.openRequests.isEmpty());

    services.dialogs.answers << MessageAnswer::Ok;
    services.dialogs.openResults << FileDialogResult{true, folder.path(QStringLiteral("doc.lxd")), 1};
    button(4)->click();
    EXPECT_EQ(services.dialogs.openRequests[0].title, QStringLiteral("Lettrix - Открыть документ в буфер:"));
    // The RTF goes onto the clipboard as plain text plus rich content that keeps the bold word.
    EXPECT_EQ(services.clipboard.content, QStringLiteral("loaded text"));
    EXPECT_TRUE(services.clipboard.richContent.contains(QStringLiteral("loaded")));
    EXPECT_EQ(shown(), QStringLiteral("loaded text"));
    // The view now matches the clipboard, so Accept is disabled.
    EXPECT_FALSE(button(6)->isEnabled());
}

} // namespace
