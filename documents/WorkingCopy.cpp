#include "documents/WorkingCopy.h"

#include "documents/Document.h"
#include "documents/rtf/RtfWriter.h"
#include "ui/Dialogs.h"

#include <QFutureWatcher>
#include <QTextDocument>
#include <QTextEdit>

WorkingCopy::WorkingCopy(QString path, Dialogs &dialogs) : m_path(std::move(path)), m_dialogs(dialogs)
{
}

void WorkingCopy::waitForPending()
{
    if (m_document)
        m_document->writer().waitForAll();
}

FileResult WorkingCopy::save(Document &document)
{
    m_document = &document;
    std::optional<PlainTextFile> file = document.takePristineFile();
    if (!file || document.isPlainTextMode()) {
        // Written while the window keeps answering; the caller learns the result.
        return BackgroundWriter::waitResponsively(
            document.writer().write(m_path, document.contentSnapshot(FileFormat::Rtf)));
    }
    // The RTF a document of the same default font holding the file's text
    // would give, made without building that document, from the file's text
    // decoded a piece at a time, and written as it is made: for Cyrillic
    // text it is more than twice the text's size.
    auto produce = [file = std::move(*file),
                    font = document.richEdit()->document()->defaultFont()](const ByteSink &put) {
        PlainTextPieces pieces(file.bytes, file.encoding);
        writePlainTextRtf([&pieces](QString &piece) { return pieces.next(piece); }, font, put);
    };
    // Each write reports its own failure: a later one must not hide it.
    auto *watcher = new QFutureWatcher<FileResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const FileResult result = watcher->result();
        watcher->deleteLater();
        if (!result.ok)
            m_dialogs.notify(MessageKind::Error, result.error);
    });
    watcher->setFuture(document.writer().writeInPieces(m_path, std::move(produce)));
    return {};
}
