/*
 * Covers the whole-text clipboard commands, the clear-document command and paste into a new file,
 * including the questions each one may ask and what it leaves in the document and on the system
 * clipboard.
 */
#include "support/DocumentFixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace {

using ClipboardCommandsTest = DocumentFixture;

TEST_F(ClipboardCommandsTest, CutAllAndCopyAllTakeTheWholeText)
{
    type(QStringLiteral("весь\nтекст"));
    run("N45");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("весь\nтекст"));
    // Ten characters: four, the paragraph separator and five; copying all leaves the whole text
    // selected.
    EXPECT_EQ(doc().richEdit()->textCursor().selectedText().size(), 10); // still selected
    run("N44");
    EXPECT_TRUE(text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("весь\nтекст"));
    // Clears the real clipboard so later tests do not inherit the text.
    QGuiApplication::clipboard()->clear();
}

TEST_F(ClipboardCommandsTest, ClearingTheDocumentAsksFirstAndCanBeUndone)
{
    type(QStringLiteral("keep me"));
    services.dialogs.answers << MessageAnswer::Cancel;
    run("N46");
    EXPECT_EQ(text(), QStringLiteral("keep me"));
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(services.dialogs.messages[0].text, QStringLiteral("Вы точно хотите очистить текущий документ?"));
    EXPECT_EQ(services.dialogs.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(services.dialogs.messages[0].buttons, MessageButtons::OkCancel);

    services.dialogs.answers << MessageAnswer::Ok;
    run("N46");
    EXPECT_TRUE(text().isEmpty());
    // The clear can be undone in one step.
    doc().richEdit()->undo();
    EXPECT_EQ(text(), QStringLiteral("keep me"));
}

TEST_F(ClipboardCommandsTest, PasteIntoANewFileTakesTheSelection)
{
    type(QStringLiteral("old and piece"));
    doc().setModified(false);
    // Positions 8 to 13 are "piece"; the saved flag set just before shows that the modification
    // belongs to the new document.
    select(8, 5);
    run("N164");
    EXPECT_EQ(text(), QStringLiteral("piece"));
    EXPECT_TRUE(doc().isModified());
    EXPECT_TRUE(doc().isNew());
}

TEST_F(ClipboardCommandsTest, PasteIntoANewFileTakesTheWholeTextAfterYes)
{
    type(QStringLiteral("whole"));
    doc().setModified(false);
    // No to running the command on the whole text leaves the document as it was and unmodified.
    services.dialogs.answers << MessageAnswer::No;
    run("N164");
    EXPECT_EQ(services.dialogs.texts().last(),
              QStringLiteral("Не выделен текст для выполнения операции!\r\rВыполнить операцию для всего текста?"));
    EXPECT_EQ(text(), QStringLiteral("whole"));
    EXPECT_FALSE(doc().isModified());

    services.dialogs.answers << MessageAnswer::Yes;
    run("N164");
    EXPECT_EQ(text(), QStringLiteral("whole"));
    EXPECT_TRUE(doc().isModified());
}

TEST_F(ClipboardCommandsTest, CancellingTheNewDocumentLeavesTheCurrentOneAsItWas)
{
    type(QStringLiteral("unsaved piece"));
    select(8, 5);
    // Cancel to the save question aborts the command, so the current text and its modified flag
    // stay.
    services.dialogs.answers << MessageAnswer::Cancel; // to saving the modified document
    run("N164");
    EXPECT_EQ(text(), QStringLiteral("unsaved piece"));
    EXPECT_TRUE(doc().isModified());
}

} // namespace
