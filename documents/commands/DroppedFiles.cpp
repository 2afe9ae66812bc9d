#include "documents/commands/DroppedFiles.h"

#include "base/AppContext.h"
#include "base/LiveOptions.h"
#include "config/SettingsKeys.h"
#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "documents/FileText.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWidget>

DroppedFiles::DroppedFiles(QWidget &window, Document &document, DocumentCommands &commands, AppContext &context)
    : QObject(&window), m_document(document), m_commands(commands), m_context(context)
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // The editor takes drops itself (it inserts dropped text); a file goes
    // past it to here.
    document.richEdit()->viewport()->installEventFilter(this);
}

QString DroppedFiles::firstFile(const QMimeData &data)
{
    // Only the first of several dropped files is used, and only when it is a
    // local file: a dropped address or text is text.
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

bool DroppedFiles::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!drag->mimeData() || firstFile(*drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *dropped = static_cast<QDropEvent *>(event);
        const QString path = dropped->mimeData() ? firstFile(*dropped->mimeData()) : QString();
        if (path.isEmpty())
            break;
        dropped->acceptProposedAction();
        // The drop is released first: the questions that follow must not keep
        // the file manager waiting for the end of the drag.
        QTimer::singleShot(0, this, [this, path] { drop(path); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

DroppedFiles::Mode DroppedFiles::mode() const
{
    if (const LiveOptions *options = m_context.options) {
        switch (options->dropMode()) {
        case LiveOptions::DropMode::Start:
            return Mode::Before;
        case LiveOptions::DropMode::Finish:
            return Mode::After;
        case LiveOptions::DropMode::New:
            return Mode::Open;
        }
    }
    return Mode::Open;
}

int DroppedFiles::emptyLines(Mode mode) const
{
    if (const LiveOptions *options = m_context.options)
        return mode == Mode::Before ? options->enterStart() : options->enterFinish();
    return mode == Mode::Before ? Keys::Form::EnterStart.def : Keys::Form::EnterFinish.def;
}

bool DroppedFiles::drop(const QString &path)
{
    const Mode how = mode();
    const bool directly = m_commands.host().documentOptions().loadDirectly;
    if (how == Mode::Open) {
        if (m_document.isModified() && m_commands.askSaveFixed() == MessageAnswer::Cancel)
            return false;
        return m_commands.openDropped(path, directly);
    }
    const QString question = how == Mode::Before ? QStringLiteral("Вы точно хотите добавить текст в начало документа?")
                                                 : QStringLiteral("Вы точно хотите добавить текст в конец документа?");
    if (m_context.platform.dialogs.message(MessageKind::Warning, question, MessageButtons::YesCancel) !=
        MessageAnswer::Yes)
        return false;
    return combine(path, how);
}

bool DroppedFiles::combine(const QString &path, Mode how)
{
    const bool directly = m_commands.host().documentOptions().loadDirectly;
    const QString current = m_document.plainText();
    if (current.isEmpty()) {
        // Nothing to combine with: the file is loaded as it is, formatting
        // and all, while the document keeps its path.
        const FileResult loaded = directly ? m_document.loadDirect(path) : m_document.loadThroughMemo(path);
        if (!m_commands.showError(loaded))
            return false;
        m_document.setModified(true);
    } else {
        QString text;
        // A file that cannot be read changes nothing.
        if (!m_commands.showError(readFileText(path, directly && !m_document.isPlainTextMode(), text)))
            return false;
        const int lines = emptyLines(how);
        m_document.replaceWithPlainText(how == Mode::Before ? CombinedText::fileBefore(current, text, lines)
                                                            : CombinedText::fileAfter(current, text, lines));
    }
    m_commands.bumpCounter(Keys::Form::Sobrano);
    m_commands.showError(m_commands.saveWorkingCopy());
    return true;
}
