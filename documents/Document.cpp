#include "documents/Document.h"

#include "documents/FileText.h"
#include "documents/layout/LazyDocumentLayout.h"
#include "documents/layout/LongParagraphKeys.h"
#include "documents/rtf/RtfReader.h"
#include "documents/rtf/RtfWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace {

// Loading is not an edit the user could undo, and the undo stack would
// double the memory of a large file.
class UndoSuspended
{
public:
    explicit UndoSuspended(QTextDocument *doc) : m_doc(doc) { m_doc->setUndoRedoEnabled(false); }
    ~UndoSuspended() { m_doc->setUndoRedoEnabled(true); }

private:
    QTextDocument *m_doc;
};

} // namespace

Document::Document(QWidget *parent)
    : QObject(parent), m_richEdit(new QTextEdit(parent)), m_memo1(new QPlainTextEdit(parent)),
      m_memo2(new QPlainTextEdit(parent))
{
    m_richEdit->setObjectName(QStringLiteral("RichEdit1"));
    m_richEdit->setToolTip(QStringLiteral("Активный документ"));
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo2->setObjectName(QStringLiteral("Memo2"));
    for (QPlainTextEdit *memo : {m_memo1, m_memo2}) {
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setUndoRedoEnabled(false);
        memo->hide();
    }
    useLazyLayout(m_richEdit->document());
    adopt(m_richEdit->document());
    new LongParagraphKeys(m_richEdit);
    // A long paragraph has no lines in its block layout, so the editor's own
    // repaints of the caret and the selection there cover too little: the
    // whole visible part is painted again instead.
    connect(m_richEdit, &QTextEdit::cursorPositionChanged, this, &Document::repaintInLongParagraph);
    connect(m_richEdit, &QTextEdit::selectionChanged, this, &Document::repaintInLongParagraph);
    for (QObject *child : m_richEdit->children()) {
        // The editor's text control asks for the caret's blinking repaints.
        if (child->metaObject()->indexOfSignal("updateRequest(QRectF)") >= 0)
            connect(child, SIGNAL(updateRequest(QRectF)), this, SLOT(repaintInLongParagraph()));
    }
}

void Document::useLazyLayout(QTextDocument *document)
{
    LazyDocumentLayout *layout = LazyDocumentLayout::install(document);
    layout->setCaretSource(
        [edit = m_richEdit, document] { return edit->document() == document ? edit->textCursor().position() : -1; });
}

void Document::repaintInLongParagraph()
{
    if (LazyDocumentLayout::isLongParagraph(m_richEdit->textCursor().block()))
        m_richEdit->viewport()->update();
}

void Document::adopt(QTextDocument *document)
{
    connect(document, &QTextDocument::modificationChanged, this, &Document::modificationChanged);
    connect(document, &QTextDocument::contentsChanged, this, &Document::contentsChanged);
    connect(document, &QTextDocument::contentsChange, this, &Document::contentsChange);
    connect(document, &QTextDocument::contentsChange, this, [this] {
        m_pristineFile.reset();
        ++m_contentVersion;
        if (m_saving)
            m_changedDuringSave = true;
    });
}

void Document::setFile(const QString &path, PathOrigin origin, FileFormat format)
{
    m_path = path;
    m_origin = origin;
    m_format = format;
}

void Document::forgetFile()
{
    m_path.clear();
    m_origin = PathOrigin::Opened;
    m_format = FileFormat::Rtf;
}

bool Document::isModified() const
{
    return m_richEdit->document()->isModified();
}

void Document::setModified(bool modified)
{
    m_richEdit->document()->setModified(modified);
}

bool Document::isReadOnly() const
{
    return m_richEdit->isReadOnly();
}

void Document::setReadOnly(bool readOnly)
{
    m_richEdit->setReadOnly(readOnly);
}

bool Document::wordWrap() const
{
    return m_richEdit->lineWrapMode() != QTextEdit::NoWrap;
}

void Document::setWordWrap(bool wrap)
{
    m_richEdit->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void Document::setPlainTextMode(bool plain)
{
    m_plainTextMode = plain;
    m_richEdit->setAcceptRichText(!plain);
}

void Document::clear()
{
    m_pristineFile.reset();
    UndoSuspended suspended(m_richEdit->document());
    m_richEdit->clear();
    m_encoding = {};
}

void Document::replaceContent(const std::function<void(QTextCursor &)> &fill)
{
    m_pristineFile.reset();
    ++m_contentVersion;
    if (m_saving)
        m_changedDuringSave = true;
    // The text goes into a document that no editor shows yet: an editor that
    // watches the insertion lays a large text out whole at once, which takes
    // seconds for a few megabytes, while a newly given document is laid out
    // as it is scrolled into view.
    QTextDocument *old = m_richEdit->document();
    // Owned by the editor, so it outlives every use the editor makes of it.
    auto *doc = new QTextDocument(m_richEdit);
    doc->setDefaultFont(old->defaultFont());
    doc->setDefaultTextOption(old->defaultTextOption());
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    fill(cursor);
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    // Laid out only as it is shown: given before the editor first asks for
    // the document's size.
    useLazyLayout(doc);
    const bool wasModified = old->isModified();
    // The editor deletes its first document itself; later ones are ours.
    const bool oldIsOurs = old->parent() == m_richEdit;
    m_richEdit->setDocument(doc);
    adopt(doc);
    if (oldIsOurs)
        delete old;
    m_richEdit->moveCursor(QTextCursor::Start);
    Q_EMIT documentReplaced(doc);
    Q_EMIT contentsChanged();
    if (wasModified)
        Q_EMIT modificationChanged(false);
}

void Document::loadBytes(QByteArray bytes, bool allowRtf)
{
    replaceContent([&](QTextCursor &cursor) {
        if (allowRtf && isRtf(bytes) && readRtf(bytes, cursor)) {
            m_encoding = {};
            m_loadedFormat = FileFormat::Rtf;
            return;
        }
        m_encoding = plainTextEncoding(bytes);
        m_loadedFormat = FileFormat::PlainText;
        // Decoded a piece at a time, each inserted whole (the text document
        // splits it into paragraphs itself), so that the whole text never
        // exists beside the document's own copy of it; in one edit block,
        // since after each insertion outside one the cursor measures its
        // line, which for a line of megabytes means shaping all of it.
        PlainTextPieces pieces(bytes, m_encoding);
        cursor.beginEditBlock();
        for (QString piece; pieces.next(piece);)
            cursor.insertText(piece);
        cursor.endEditBlock();
        m_pristineFile = PlainTextFile{std::move(bytes), m_encoding};
    });
}

FileResult Document::loadDirect(const QString &file)
{
    QByteArray bytes;
    FileResult result = readWholeFile(file, bytes);
    if (result.ok)
        loadBytes(std::move(bytes), !m_plainTextMode);
    return result;
}

FileResult Document::loadThroughMemo(const QString &file)
{
    QByteArray bytes;
    FileResult result = readWholeFile(file, bytes);
    // `Memo1` would hold the file's lines only for the moment between reading
    // and handing them on, and is empty afterwards. Its plain-text export also
    // turns no-break spaces into spaces, and a 20 MB text laid out in it
    // would double the load time, so the lines go to the editor directly,
    // never read as RTF.
    if (result.ok)
        loadBytes(std::move(bytes), false);
    return result;
}

QString Document::plainText() const
{
    return linesFromRawText(m_richEdit->document()->toRawText());
}

QString Document::plainTextWithCrLf() const
{
    QString text = plainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text + QStringLiteral("\r\n");
}

void Document::replaceWithPlainText(const QString &text)
{
    replaceContent([&text](QTextCursor &cursor) { cursor.insertText(text); });
    setModified(true);
}

void Document::setPlainText(const QString &text)
{
    QTextCursor cursor(m_richEdit->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
}

QByteArray Document::editorContent() const
{
    if (!m_plainTextMode)
        return writeRtf(*m_richEdit->document());
    PlainTextEncoding encoding = m_encoding;
    return encodePlainText(plainText(), encoding);
}

std::function<QByteArray()> Document::rtfKeepingTheWindowAnswering()
{
    // Qt's text document may only be read on the window's thread, and the
    // walk over a few hundred thousand paragraphs takes long: it goes in
    // slices with the event loop running between them, the user's input held
    // back. A change made meanwhile (by a timer) starts the walk again.
    constexpr qint64 kSliceNs = 20'000'000;
    for (;;) {
        const quint64 version = m_contentVersion;
        RtfStepWriter writer(*m_richEdit->document());
        QElapsedTimer slice;
        slice.start();
        bool done = false;
        while (!done && version == m_contentVersion) {
            done = writer.writeBlocks(512);
            if (!done && slice.nsecsElapsed() > kSliceNs) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                slice.restart();
            }
        }
        if (done && version == m_contentVersion) {
            QByteArray body;
            QByteArray head = writer.finishInParts(body);
            return [head, body = std::move(body)]() mutable {
                body.prepend(head);
                return std::move(body);
            };
        }
    }
}

std::function<QByteArray()> Document::contentSnapshot(FileFormat format, std::shared_ptr<PlainTextEncoding> encoding)
{
    if (format == FileFormat::Rtf && !m_plainTextMode)
        return rtfKeepingTheWindowAnswering();
    // One copy of the raw text here; line ends and the encoding are the
    // writer's work.
    return [raw = m_richEdit->document()->toRawText(), start = m_encoding, encoding] {
        PlainTextEncoding used = start;
        QByteArray bytes = encodePlainText(linesFromRawText(raw), used);
        if (encoding)
            *encoding = used;
        return bytes;
    };
}

FileResult Document::save(const QString &file, FileFormat format)
{
    const bool nested = m_saving;
    m_saving = true;
    if (!nested)
        m_changedDuringSave = false;
    auto encoding = std::make_shared<PlainTextEncoding>(m_encoding);
    const QFuture<FileResult> written = m_writer.write(file, contentSnapshot(format, encoding));
    const FileResult result = BackgroundWriter::waitResponsively(written);
    m_saving = nested;
    // A text that Windows-1251 could not hold went out as UTF-8 and stays so
    // (unless another file was loaded meanwhile: its encoding is its own).
    if (result.ok && !m_changedDuringSave && (format == FileFormat::PlainText || m_plainTextMode))
        m_encoding = *encoding;
    return result;
}
