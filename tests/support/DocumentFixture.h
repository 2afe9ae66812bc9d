#pragma once

#include "support/ProgramFixture.h"

#include "documents/Document.h"
#include "documents/DocumentCommands.h"

#include <QAction>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

// Whether the document's first character is bold.
inline bool boldAtStart(Document &document)
{
    QTextCursor cursor(document.richEdit()->document());
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().font().bold();
}

// A started program whose document the test types into, with the file
// dialogs' answers queued by name inside the program folder.
class DocumentFixture : public ProgramFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(startProgram()); }
    void TearDown() override
    {
        if (program) {
            doc().setModified(false);
            closeAndExit();
        }
    }
    Document &doc() { return main().document(); }
    DocumentCommands &commands() { return main().commands(); }
    void type(const QString &text) { doc().richEdit()->insertPlainText(text); }
    // The main window's command `id`, as its menu item or key runs it.
    void run(const char *id) { main().action(QLatin1String(id))->trigger(); }
    QString text() { return doc().plainText(); }
    // Selects `length` characters from `start`.
    void select(int start, int length)
    {
        QTextCursor cursor = doc().richEdit()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        doc().richEdit()->setTextCursor(cursor);
    }
    void caretAt(int position) { select(position, 0); }
    int caret() { return doc().richEdit()->textCursor().position(); }
    void chooseSave(const QString &name, int type)
    {
        services.dialogs.saveResults << FileDialogResult{true, folder.path(name), type};
    }
    void chooseOpen(const QString &name)
    {
        services.dialogs.openResults << FileDialogResult{true, folder.path(name), 10};
    }
};
