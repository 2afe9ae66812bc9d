/*
 * Shows the system clipboard in an editable rich text view and writes the view back on request.
 * refresh fills the view from the clipboard's HTML or plain text and then marks it unchanged. The
 * document's modified flag is the shared state: it enables "Принять" and decides whether a
 * clipboard change notice may refill the view. Buttons and the view's context menu push the view
 * or its selection to the clipboard, empty it, load a file into it, or save it as an .lxd RTF
 * snapshot, either through a save dialog or by a quick save into a fixed folder.
 */
#include "editing/ClipboardViewerWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"
#include "documents/FileIo.h"
#include "documents/FileText.h"
#include "documents/rtf/RtfReader.h"
#include "editing/ClipboardSnapshot.h"
#include "editing/WindowOpening.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The one filter that both the save and the open dialogs use.
const FileFilter kSnapshotFilter{QStringLiteral("Lettrix File (*.lxd)"), QStringLiteral("*.lxd")};

// Plain text of a document, passed through linesFromRawText, for the plain form put on the
// clipboard.
QString plainOf(const QTextDocument &doc)
{
    return linesFromRawText(doc.toRawText());
}

} // namespace

ClipboardViewerWindow::ClipboardViewerWindow(AppContext &context)
    : FormWindow(context, QStringLiteral("Form13"), QStringLiteral("Стандартный буфер обмена"))
{
    resize(560, 380);
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    QPushButton *refreshButton = addButton(
        QStringLiteral("Обновить"), QStringLiteral("Обновить отображение стандартного буфера обмена"), "SpeedButton1");
    m_accept = addButton(QStringLiteral("Принять"), QStringLiteral("Принять некоторые изменения"), "SpeedButton6");
    QPushButton *clear = addButton(QStringLiteral("Очистить"),
                                   QStringLiteral("Очистить стандартный буфер обмена от текста"), "SpeedButton8");
    QPushButton *save = addButton(QStringLiteral("Сохранить"),
                                  QStringLiteral("Сохранить слепок стандатного буфера обмена в файл"), "SpeedButton3");
    QPushButton *openButton =
        addButton(QStringLiteral("Открыть"),
                  QStringLiteral("Открыть текст, делая его содержимым стандатного буфера обмена"), "SpeedButton4");
    QPushButton *quick =
        addButton(QStringLiteral("Быстрое сохр."), QStringLiteral("Быстро сохранить слепок стандартного буфера обмена"),
                  "SpeedButton5");
    QPushButton *piece = addButton(QStringLiteral("Сохранить кусок"),
                                   QStringLiteral("Сохранить выделенный фрагмент стандартного буфера обмена в файл, "
                                                  "делая этот кусок содержимым буфера"),
                                   "SpeedButton7");
    QPushButton *back =
        addButton(QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы"), "SpeedButton2");
    // Every button but "Вернуться" goes on the left in this order; the stretch pushes "Вернуться"
    // to the right edge.
    for (QPushButton *button : {refreshButton, m_accept, clear, save, openButton, quick, piece})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(back);
    layout->addLayout(buttons);

    m_view = new QTextEdit(this);
    m_view->setObjectName(QStringLiteral("RichEdit1"));
    // Lines are not wrapped; long lines scroll sideways.
    m_view->setLineWrapMode(QTextEdit::NoWrap);
    layout->addWidget(m_view);
    // Off at start; the modification connection below keeps it in step afterwards.
    m_accept->setEnabled(false);
    // "Принять" is enabled exactly while the view holds an edit of the user's.
    connect(m_view->document(), &QTextDocument::modificationChanged, m_accept, &QWidget::setEnabled);

    auto *menu = new QMenu(m_view);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    const std::pair<const char *, const char16_t *> items[] = {
        {"N3", u"Вырезать"}, {"N4", u"Копировать"}, {"N5", u"Удалить"}, {"N7", u"Выделить всё"}};
    for (const auto &[name, caption] : items)
        menu->addAction(QString::fromUtf16(caption))->setObjectName(QLatin1String(name));
    auto item = [menu](const char *name) { return menu->findChild<QAction *>(QLatin1String(name)); };
    // N3 ("Вырезать") is hidden but still connected.
    item("N3")->setVisible(false);
    // Cutting and then showing the clipboard leaves the view holding just the
    // piece that was cut, as copying does.
    connect(item("N3"), &QAction::triggered, this, &ClipboardViewerWindow::copySelection);
    connect(item("N4"), &QAction::triggered, this, &ClipboardViewerWindow::copySelection);
    connect(item("N5"), &QAction::triggered, this, &ClipboardViewerWindow::deleteSelection);
    // N7 selects within the view itself and touches no clipboard.
    connect(item("N7"), &QAction::triggered, m_view, &QTextEdit::selectAll);
    // A custom policy replaces the editor's standard context menu with this one, placed at the
    // click point mapped from the viewport.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &pos) { menu->popup(m_view->viewport()->mapToGlobal(pos)); });

    connect(refreshButton, &QPushButton::clicked, this, &ClipboardViewerWindow::refresh);
    connect(m_accept, &QPushButton::clicked, this, &ClipboardViewerWindow::acceptEdit);
    connect(clear, &QPushButton::clicked, this, &ClipboardViewerWindow::clearClipboard);
    connect(save, &QPushButton::clicked, this, &ClipboardViewerWindow::saveSnapshot);
    connect(openButton, &QPushButton::clicked, this, &ClipboardViewerWindow::openDocument);
    connect(quick, &QPushButton::clicked, this, &ClipboardViewerWindow::quickSave);
    connect(piece, &QPushButton::clicked, this, &ClipboardViewerWindow::savePiece);
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    // What another program puts on the clipboard shows at once, unless the
    // user is editing what the view holds.
    context.platform.clipboard.watch(this, [this] {
        // A hidden window does not refresh; showEvent refreshes it when it is shown.
        if (isVisible() && !m_view->document()->isModified())
            refresh();
    });
    // Without a registry no command is bound, and the window opens only through open.
    if (CommandRegistry *registry = context.commands)
        registry->bind("N189", this, [this] { open(); });
}

QPushButton *ClipboardViewerWindow::addButton(const QString &caption, const QString &hint, const char *name)
{
    // Each button is parented to the window, which owns and deletes it.
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    // Auto-default is off, so focusing a button does not make it the window's default button.
    button->setAutoDefault(false);
    return button;
}

void ClipboardViewerWindow::open()
{
    EditingWindows::open(m_context, this, QStringLiteral("Запуск утилиты \"Буфер обмена\""));
}

void ClipboardViewerWindow::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    // Not when the desktop shows it again (after minimising): the view keeps
    // the user's edit then.
    if (!event->spontaneous())
        refresh();
}

void ClipboardViewerWindow::closeEvent(QCloseEvent *event)
{
    FormWindow::closeEvent(event);
    // The view is emptied only when the close really goes through; a refused close keeps the edit.
    if (event->isAccepted())
        m_view->clear();
}

void ClipboardViewerWindow::markUnchanged()
{
    // Clears the modified flag, which is what the clipboard watcher and the "Принять" button go
    // by.
    m_view->document()->setModified(false);
    m_accept->setEnabled(false);
    // The caret returns to the start of the view.
    m_view->moveCursor(QTextCursor::Start);
}

void ClipboardViewerWindow::refresh()
{
    const Clipboard &clipboard = m_context.platform.clipboard;
    const QString html = clipboard.html();
    // HTML is preferred so formatting shows; without it, the clipboard's plain text is used.
    if (html.isEmpty())
        m_view->setPlainText(clipboard.text());
    else
        m_view->setHtml(html);
    // Loading ends with markUnchanged, so "Принять" is off and the caret is at the start.
    markUnchanged();
}

void ClipboardViewerWindow::copyViewToClipboard()
{
    const QTextDocument *doc = m_view->document();
    // Both forms are set: plain text from plainOf and the view's HTML.
    m_context.platform.clipboard.setRichText(plainOf(*doc), doc->toHtml());
}

void ClipboardViewerWindow::acceptEdit()
{
    if (m_context.platform.dialogs.message(
            MessageKind::Confirmation,
            QStringLiteral("Вы точно хотите применить изменения? Это вызовет необратимые последствия."),
            MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    // Unchanged first: the clipboard's change notice must not refill the view.
    markUnchanged();
    copyViewToClipboard();
}

void ClipboardViewerWindow::clearClipboard()
{
    if (m_context.platform.dialogs.message(MessageKind::Warning,
                                           QStringLiteral("Вы точно хотите очистить стандартный буфер обмена?"),
                                           MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    // The view and the clipboard each get a single space, not an empty text.
    m_view->setPlainText(QStringLiteral(" "));
    markUnchanged();
    m_context.platform.clipboard.setText(QStringLiteral(" "));
}

QString ClipboardViewerWindow::askSnapshotName()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Lettrix - Сохранить слепок как:");
    request.filters = {kSnapshotFilter};
    const FileDialogResult chosen = m_context.platform.dialogs.saveFile(request);
    if (!chosen.accepted)
        return {};
    // ".lxd" is appended unconditionally: typing "notes.lxd" saves "notes.lxd.lxd".
    const QString path = ClipboardSnapshot::withExtension(chosen.fileName);
    // The dialog asked only about the name as typed.
    if (QFileInfo::exists(path) &&
        m_context.platform.dialogs.message(MessageKind::Warning,
                                           path + QStringLiteral(" уже существует.\rВы хотите заменить его?"),
                                           MessageButtons::YesNo) != MessageAnswer::Yes)
        return {};
    // An empty result means the user cancelled, either in the dialog or at the replace question.
    return path;
}

void ClipboardViewerWindow::saveSnapshot()
{
    const QString path = askSnapshotName();
    // The whole view, formatting included, is written.
    if (!path.isEmpty())
        ClipboardSnapshot::write(m_context.platform.dialogs, path, *m_view->document());
}

void ClipboardViewerWindow::openDocument()
{
    Dialogs &dialogs = m_context.platform.dialogs;
    // Asked before the file dialog, so cancelling here leaves both the view and the clipboard
    // alone.
    if (dialogs.message(MessageKind::Information,
                        QStringLiteral("Вы точно хотите открыть документ?\r\rЭто приведёт к потере содержимого "
                                       "стандартного буфера обмена."),
                        MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Lettrix - Открыть документ в буфер:");
    request.filters = {kSnapshotFilter};
    const FileDialogResult chosen = dialogs.openFile(request);
    if (!chosen.accepted)
        return;
    QString text;
    QByteArray bytes;
    const FileResult read = readWholeFile(chosen.fileName, bytes);
    // A failed read stops before the view is touched.
    if (!read.ok) {
        dialogs.notify(MessageKind::Error, read.error);
        return;
    }
    // Cleared first so the RTF reader's cursor inserts into an empty document.
    m_view->clear();
    if (isRtf(bytes)) {
        QTextCursor cursor(m_view->document());
        readRtf(bytes, cursor);
    } else {
        // A file without RTF is its own text.
        readFileText(chosen.fileName, false, text);
        m_view->setPlainText(text);
    }
    // The loaded file counts as unchanged and then becomes the clipboard's content.
    markUnchanged();
    copyViewToClipboard();
}

QString ClipboardViewerWindow::quickSaveFolder() const
{
    // With live options the configured folder is used, given a trailing slash so the file name can
    // be appended directly.
    if (const LiveOptions *options = m_context.options)
        return withTrailingSlash(options->buferSaveDir());
    // Otherwise the program folder's "Quick Save" subfolder is used.
    return m_context.folder.path(QStringLiteral("Quick Save/"));
}

bool ClipboardViewerWindow::quickSave()
{
    const QString folder = quickSaveFolder();
    // The folder is not created: one that is gone is said so, and nothing
    // is written anywhere else.
    if (!QFileInfo(folder).isDir()) {
        m_context.platform.dialogs.notify(MessageKind::Error,
                                          QStringLiteral("Папка для быстрого сохранения слепков не найдена:\r") +
                                              QDir::toNativeSeparators(folder));
        return false;
    }
    // The name is built from the shared clock's current moment, with ".lxd" added.
    const QString name = ClipboardSnapshot::quickName(m_context.clock()) + QStringLiteral(".lxd");
    // A failed write was already reported by ClipboardSnapshot::write; no balloon follows.
    if (!ClipboardSnapshot::write(m_context.platform.dialogs, folder + name, *m_view->document()))
        return false;
    // The balloon names the file and its folder; 10000 is passed as its display time.
    m_context.platform.tray.showBalloon(QStringLiteral("Быстрое сохранение"),
                                        QStringLiteral("Слепок сохранён в ") + name + QStringLiteral("\r") +
                                            QStringLiteral("Файл находится в папке: ") + QStringLiteral("\r") + folder,
                                        10000);
    return true;
}

void ClipboardViewerWindow::savePiece()
{
    const QTextCursor cursor = m_view->textCursor();
    // The selection is checked before the name dialog, so nothing is asked when there is none.
    if (!cursor.hasSelection()) {
        m_context.platform.dialogs.notify(MessageKind::Information,
                                          QStringLiteral("Сначала выделите нужный фрагмент текста!"));
        return;
    }
    const QString path = askSnapshotName();
    if (path.isEmpty())
        return;
    QTextDocument piece;
    // Only the plain text of the selection is saved; its formatting is dropped.
    piece.setPlainText(linesFromRawText(cursor.selectedText()));
    ClipboardSnapshot::write(m_context.platform.dialogs, path, piece);
}

void ClipboardViewerWindow::copySelection()
{
    const QTextDocumentFragment piece = m_view->textCursor().selection();
    // An empty selection does nothing and leaves the clipboard as it was.
    if (piece.isEmpty())
        return;
    m_context.platform.clipboard.setRichText(linesFromRawText(m_view->textCursor().selectedText()), piece.toHtml());
    // The view is then reloaded from the clipboard, so it shows just the copied piece.
    refresh();
}

void ClipboardViewerWindow::deleteSelection()
{
    // textCursor returns a copy, but that copy works on the view's document, so the removal lands
    // in the view.
    m_view->textCursor().removeSelectedText();
    // The shortened view replaces the clipboard, then refresh reloads it so the view counts as
    // unchanged.
    copyViewToClipboard();
    refresh();
}
