#pragma once

#include "documents/BackgroundWriter.h"
#include "documents/FileIo.h"
#include "documents/PlainText.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;
class QTextEdit;
class QWidget;

// How the document came by its path. Each way sets the path through
// Document::setFile together with the format the file holds.
enum class PathOrigin {
    Opened,      // open dialog, command line, recent files
    HandedOver,  // a second copy's file
    SavedAs,     // Save As (and the commands that save under a new name)
    Dropped,     // a file dropped on the window
    Backup,      // the backup command
    Template,    // a document template
    WorkingCopy, // `Files/Temp.lxd` opened again
};

// What Save writes to the document's file.
enum class FileFormat {
    // Lines in the encoding and with the line ends the file was read with.
    PlainText,
    // As the editor writes itself: RTF in formatted mode, plain text in
    // plain-text mode.
    Rtf,
};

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
    bool isNew() const { return m_path.isEmpty(); }
    // The one way to give the document a path: how it was obtained and what
    // its file holds decide how a later Save writes it.
    void setFile(const QString &path, PathOrigin origin, FileFormat format);
    // New: no path.
    void forgetFile();
    PathOrigin pathOrigin() const { return m_origin; }
    FileFormat fileFormat() const { return m_format; }
    // What the last load read: RTF, or plain text (also an RTF file loaded as
    // its source).
    FileFormat loadedFormat() const { return m_loadedFormat; }

    bool isModified() const;
    // A save is waiting for its write: the window keeps running meanwhile,
    // so timers must not start another command on the document.
    bool isSaving() const { return m_saving; }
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
    // Writes `file` in `format`; the path and the modified flag stay as they
    // are. The content is taken at once; its bytes are made and written by
    // the background writer while the window keeps answering, and the call
    // returns when the file is on disk (or the write failed).
    FileResult save(const QString &file, FileFormat format);
    // True when the content changed while the last save waited for its write:
    // the file then holds an older text, and the document stays modified.
    bool changedDuringSave() const { return m_changedDuringSave; }
    // The content as `format` writes it, taken now as plain data; the
    // returned function makes the bytes on any thread. When `encoding` is
    // given, it receives the encoding a plain text was made in.
    std::function<QByteArray()> contentSnapshot(FileFormat format, std::shared_ptr<PlainTextEncoding> encoding = {});
    // The writes of this document's files, in order.
    BackgroundWriter &writer() { return m_writer; }
    // As the editor saves itself, made at once.
    QByteArray editorContent() const;
    // The plain-text file the document was loaded from, while nothing changed
    // its text since: the editor's content can then be rebuilt from it
    // elsewhere. The bytes are kept rather than the decoded text, half its
    // size for Windows-1251, and handed over once, so that no second copy
    // of a large text stays alive beside the editor's own.
    std::optional<PlainTextFile> takePristineFile() { return std::exchange(m_pristineFile, std::nullopt); }

    // Every line followed by CR LF, as the editor operations define it.
    QString plainTextWithCrLf() const;
    // The text with "\n" between lines, nothing lost (no-break spaces kept).
    QString plainText() const;
    void setPlainText(const QString &text);
    // The content becomes `text` with no formatting, as a change of the
    // user's: the path, the file's format and encoding stay, undo starts anew.
    void replaceWithPlainText(const QString &text);

Q_SIGNALS:
    void modificationChanged(bool modified);
    // Forwarded from the editor's text document. A load gives the editor a
    // new document, so connect to these rather than to richEdit()->document().
    void contentsChanged();
    void contentsChange(int position, int charsRemoved, int charsAdded);
    // The editor's text document was replaced by a load.
    void documentReplaced(QTextDocument *document);

private Q_SLOTS:
    void repaintInLongParagraph();

private:
    void useLazyLayout(QTextDocument *document);
    void loadBytes(QByteArray bytes, bool allowRtf);
    // Builds the new content in a fresh document, then gives it to the editor.
    void replaceContent(const std::function<void(QTextCursor &)> &fill);
    void adopt(QTextDocument *document);
    std::function<QByteArray()> rtfKeepingTheWindowAnswering();

    QTextEdit *m_richEdit;
    QPlainTextEdit *m_memo1;
    QPlainTextEdit *m_memo2;
    QString m_path;
    PathOrigin m_origin = PathOrigin::Opened;
    FileFormat m_format = FileFormat::Rtf;
    FileFormat m_loadedFormat = FileFormat::Rtf;
    bool m_plainTextMode = false;
    PlainTextEncoding m_encoding;
    std::optional<PlainTextFile> m_pristineFile;
    quint64 m_contentVersion = 0; // grows with every change of the content
    bool m_saving = false;
    bool m_changedDuringSave = false;
    BackgroundWriter m_writer;
};
