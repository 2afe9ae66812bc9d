#pragma once

#include "support/ProgramFixture.h"

#include "documents/Document.h"
#include "documents/DocumentCommands.h"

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
    void chooseSave(const QString &name, int type)
    {
        services.dialogs.saveResults << FileDialogResult{true, folder.path(name), type};
    }
    void chooseOpen(const QString &name)
    {
        services.dialogs.openResults << FileDialogResult{true, folder.path(name), 10};
    }
};
