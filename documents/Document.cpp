#include "documents/Document.h"

#include "documents/rtf/RtfReader.h"
#include "documents/rtf/RtfWriter.h"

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
    adopt(m_richEdit->document());
}

void Document::adopt(QTextDocument *document)
{
    connect(document, &QTextDocument::modificationChanged, this, &Document::modificationChanged);
    connect(document, &QTextDocument::contentsChanged, this, &Document::contentsChanged);
    connect(document, &QTextDocument::contentsChange, this, &Document::contentsChange);
    connect(document, &QTextDocument::contentsChange, this, [this] { m_pristineText.reset(); });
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

bool Document::isModified() const { return m_richEdit->document()->isModified(); }

void Document::setModified(bool modified) { m_richEdit->document()->setModified(modified); }

bool Document::isReadOnly() const { return m_richEdit->isReadOnly(); }

void Document::setReadOnly(bool readOnly) { m_richEdit->setReadOnly(readOnly); }

bool Document::wordWrap() const { return m_richEdit->lineWrapMode() != QTextEdit::NoWrap; }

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
    m_pristineText.reset();
    UndoSuspended suspended(m_richEdit->document());
    m_richEdit->clear();
    m_encoding = {};
}

void Document::replaceContent(const std::function<void(QTextCursor &)> &fill)
{
    m_pristineText.reset();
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

void Document::loadBytes(const QByteArray &bytes, bool allowRtf)
{
    replaceContent([&](QTextCursor &cursor) {
        if (allowRtf && isRtf(bytes) && readRtf(bytes, cursor)) {
            m_encoding = {};
            m_loadedFormat = FileFormat::Rtf;
            return;
        }
        DecodedText decoded = decodePlainText(bytes);
        m_encoding = decoded.encoding;
        m_loadedFormat = FileFormat::PlainText;
        cursor.insertText(decoded.text);
        m_pristineText = decoded.text;
    });
}

FileResult Document::loadDirect(const QString &file)
{
    QByteArray bytes;
    FileResult result = readWholeFile(file, bytes);
    if (result.ok)
        loadBytes(bytes, !m_plainTextMode);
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
        loadBytes(bytes, false);
    return result;
}

QString Document::plainText() const
{
    QString text = m_richEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

QString Document::plainTextWithCrLf() const
{
    QString text = plainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text + QStringLiteral("\r\n");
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

FileResult Document::save(const QString &file, FileFormat format)
{
    return format == FileFormat::PlainText ? savePlainText(file) : saveEditor(file);
}

FileResult Document::saveEditor(const QString &file)
{
    if (m_plainTextMode)
        return savePlainText(file);
    return writeWholeFile(file, writeRtf(*m_richEdit->document()));
}

FileResult Document::savePlainText(const QString &file)
{
    // The lines go out as `Memo1` would give them, taken from the editor's raw
    // text: a plain-text export would turn no-break spaces into spaces.
    PlainTextEncoding encoding = m_encoding;
    const QByteArray bytes = encodePlainText(plainText(), encoding);
    FileResult result = writeWholeFile(file, bytes);
    if (result.ok)
        m_encoding = encoding;
    return result;
}
