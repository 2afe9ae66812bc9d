#pragma once

#include "documents/FileIo.h"
#include "documents/PlainText.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;
class QTextEdit;
class QWidget;

// The one document of the program: the editor `RichEdit1`, the hidden
// plain-text buffers `Memo1` and `Memo2`, `DocumentPath`, the modified flag
// and the modes. Every command that loads, saves or edits the document goes
// through here.
class Document : public QObject
{
    Q_OBJECT
public:
    // The editor becomes a child of `parent`; the buffers stay hidden.
    explicit Document(QWidget *parent);

    QTextEdit *richEdit() const { return m_richEdit; }
    QPlainTextEdit *memo1() const { return m_memo1; }
    QPlainTextEdit *memo2() const { return m_memo2; }

    // `DocumentPath`: empty for a new document.
    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    bool isNew() const { return m_path.isEmpty(); }

    bool isModified() const;
    void setModified(bool modified);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    bool wordWrap() const;
    void setWordWrap(bool wrap);
    // Plain-text mode: the editor reads and writes plain text only.
    bool isPlainTextMode() const { return m_plainTextMode; }
    void setPlainTextMode(bool plain);
    const PlainTextEncoding &encoding() const { return m_encoding; }

    // Empties the editor (one undo step is not kept: a new text starts fresh).
    void clear();
    // Formatted mode: RTF when the content is RTF, else plain text.
    // Plain-text mode: plain text only, so RTF shows its source.
    FileResult loadDirect(const QString &file);
    // Through `Memo1`: the file's lines as plain text, never read as RTF.
    FileResult loadThroughMemo(const QString &file);
    // As the editor saves itself: RTF in formatted mode, plain text otherwise.
    FileResult saveEditor(const QString &file);
    // Through `Memo1`: the editor's text as plain text lines.
    FileResult savePlainText(const QString &file);
    QByteArray editorContent() const;
    // The text of a plain-text file as it was loaded, while nothing changed
    // it since: the editor's content can then be rebuilt from it elsewhere.
    const std::optional<QString> &pristinePlainText() const { return m_pristineText; }

    // Every line followed by CR LF, as the editor operations define it.
    QString plainTextWithCrLf() const;
    // The text with "\n" between lines, nothing lost (no-break spaces kept).
    QString plainText() const;
    void setPlainText(const QString &text);

Q_SIGNALS:
    void modificationChanged(bool modified);
    // Forwarded from the editor's text document. A load gives the editor a
    // new document, so connect to these rather than to richEdit()->document().
    void contentsChanged();
    void contentsChange(int position, int charsRemoved, int charsAdded);
    // The editor's text document was replaced by a load.
    void documentReplaced(QTextDocument *document);

private:
    void loadBytes(const QByteArray &bytes, bool allowRtf);
    // Builds the new content in a fresh document, then gives it to the editor.
    void replaceContent(const std::function<void(QTextCursor &)> &fill);
    void adopt(QTextDocument *document);

    QTextEdit *m_richEdit;
    QPlainTextEdit *m_memo1;
    QPlainTextEdit *m_memo2;
    QString m_path;
    bool m_plainTextMode = false;
    PlainTextEncoding m_encoding;
    std::optional<QString> m_pristineText;
};
