#include "documents/WorkingCopy.h"

#include "documents/Document.h"
#include "documents/rtf/RtfWriter.h"
#include "ui/Dialogs.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtConcurrent/QtConcurrentRun>

WorkingCopy::WorkingCopy(QString path, Dialogs &dialogs) : m_path(std::move(path)), m_dialogs(dialogs)
{
    connect(&m_pending, &QFutureWatcher<FileResult>::finished, this, [this] {
        const FileResult result = m_pending.result();
        if (!result.ok)
            m_dialogs.notify(MessageKind::Error, result.error);
    });
}

WorkingCopy::~WorkingCopy() { waitForPending(); }

void WorkingCopy::waitForPending()
{
    if (m_pending.isRunning())
        m_pending.waitForFinished();
}

FileResult WorkingCopy::save(const Document &document)
{
    waitForPending();
    const std::optional<QString> &text = document.pristinePlainText();
    if (!text || document.isPlainTextMode())
        return writeWholeFile(m_path, document.editorContent());
    // The same text in a document of the same default font gives the same RTF.
    const QFont font = document.richEdit()->document()->defaultFont();
    m_pending.setFuture(QtConcurrent::run([path = m_path, plain = *text, font] {
        QTextDocument copy;
        copy.setDefaultFont(font);
        copy.setUndoRedoEnabled(false);
        QTextCursor(&copy).insertText(plain);
        return writeWholeFile(path, writeRtf(copy));
    }));
    return {};
}
