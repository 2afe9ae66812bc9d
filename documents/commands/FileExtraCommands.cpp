/*
 * Carries out the File menu's extra commands, each bound to a registry id in the constructor: a
 * quick save into a time-stamped RTF file, saving the selection or appending text to another file
 * as plain text, reopening the stored last file, loading the working copy, and merging another
 * file's text into the document. Each command works on the shared Document and relies on
 * DocumentCommands for error display, save and overwrite prompts, the working copy, usage counters
 * and the host window's title, balloon and recent files. A failed result goes to showError, and a
 * false return ends the command before the document's path, title or counters change. Appending
 * judges the target's encoding from at most its first 64 KiB.
 */
#include "documents/commands/FileExtraCommands.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"
#include "config/SettingsKeys.h"
#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "documents/FileText.h"
#include "documents/SuggestedName.h"
#include "documents/WindowTitle.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The encoding and line end a file's beginning shows, for text added to its
// end; a file of any size is looked at, so only its start is read.
PlainTextEncoding encodingOfFileStart(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 64 KiB is read; a shorter file is read whole, atEnd is then true and nothing is
    // trimmed.
    QByteArray start = file.read(64 * 1024);
    if (!file.atEnd()) {
        // A character cut at the end would make UTF-8 look like anything else.
        int cut = start.size();
        // Steps back over UTF-8 continuation bytes (10xxxxxx) and then over their lead byte
        // (11xxxxxx), so the trailing multi-byte character is dropped whether it is complete or
        // cut. Example: a block ending E2 82 loses both bytes; a block ending in an ASCII byte
        // loses nothing.
        while (cut > 0 && (quint8(start[cut - 1]) & 0xC0) == 0x80)
            --cut;
        if (cut > 0 && quint8(start[cut - 1]) >= 0xC0)
            --cut;
        start.truncate(cut);
    }
    PlainTextEncoding encoding = plainTextEncoding(start);
    // The flag is cleared because the appended text goes after existing content, not at the start
    // of a file.
    encoding.bom = false;
    return encoding;
}

} // namespace

QString quickSaveFileName(const QDateTime &when)
{
    // The time stamp plus ".rtf", matching the RTF format quickSave writes.
    return quickSaveStamp(when) + QStringLiteral(".rtf");
}

// Parented to the registry, so Qt deletes this object with it; N154 and N156 both lead to
// saveSelection.
FileExtraCommands::FileExtraCommands(CommandRegistry &registry, Document &document, DocumentCommands &commands,
                                     AppContext &context)
    : QObject(&registry), m_document(document), m_commands(commands), m_context(context)
{
    registry.bind("N143", this, &FileExtraCommands::quickSave);
    registry.bind("N154", this, &FileExtraCommands::saveSelection);
    registry.bind("N156", this, &FileExtraCommands::saveSelection);
    registry.bind("N171", this, &FileExtraCommands::appendToFile);
    registry.bind("N55", this, &FileExtraCommands::reopenLast);
    registry.bind("N112", this, &FileExtraCommands::openBackup);
    registry.bind("N14", this, &FileExtraCommands::merge);
}

QString FileExtraCommands::quickSaveFolder() const
{
    // Live options take precedence. Otherwise the stored setting is used, with a trailing slash
    // added so a file name can be joined to it, or a "Quick Save/" folder under the application
    // folder when nothing is stored.
    if (const LiveOptions *options = m_context.options)
        return options->quickSaveDir();
    const QString stored = m_context.settings.open().read(Keys::Form::QuickSaveDir);
    return stored.isEmpty() ? m_context.folder.path(QStringLiteral("Quick Save/")) : withTrailingSlash(stored);
}

bool FileExtraCommands::loadDirectly() const
{
    // Read on every call, so a changed option applies to the next reopen or merge.
    return m_commands.host().documentOptions().loadDirectly;
}

void FileExtraCommands::quickSave()
{
    Dialogs &dialogs = m_context.platform.dialogs;
    // A non-empty document skips the question because && short-circuits; an empty one is saved
    // only on Yes.
    if (m_document.plainText().isEmpty() &&
        dialogs.message(MessageKind::Warning,
                        QStringLiteral("Текущий документ пуст!\r\rПродолжить быстрое сохранение?"),
                        MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const QString name = quickSaveFileName(m_context.clock());
    const QString folder = quickSaveFolder();
    // The folder ends with a separator (see quickSaveFolder), so plain concatenation gives the
    // path.
    const QString path = folder + name;
    // A folder that is missing or not writable fails here, before the
    // document takes the new path.
    if (!m_commands.showError(m_document.save(path, FileFormat::Rtf)))
        return;
    // The document takes the saved path with SavedAs origin and RTF format, and the window title
    // follows it.
    m_document.setFile(path, PathOrigin::SavedAs, FileFormat::Rtf);
    m_commands.host().setDocumentTitle(windowTitleFor(path));
    m_commands.host().showBalloon(QStringLiteral("Быстрое сохранение"),
                                  QStringLiteral("Файл сохранён в ") + name +
                                      QStringLiteral("\rФайл находится в папке: \r") + folder);
    // A failed working copy is only reported, since the save itself has already succeeded.
    m_commands.showError(m_commands.saveWorkingCopy());
    // The modified flag takes what changedDuringSave reports instead of simply being cleared.
    m_document.setModified(m_document.changedDuringSave());
    m_commands.bumpCounter(Keys::Form::Save);
    m_commands.host().addRecentFile(path);
}

void FileExtraCommands::saveSelection()
{
    Dialogs &dialogs = m_context.platform.dialogs;
    // Only the selection, turned into lines; an empty selection gives an empty fragment.
    const QString fragment = linesFromRawText(m_document.richEdit()->textCursor().selectedText());
    FileDialogRequest request;
    request.title = QStringLiteral("Lettrix - Сохранить фрагмент текста как:");
    request.filters = DocumentCommands::saveFilters();
    request.filterIndex = m_commands.saveFilterIndex();
    // With the msWord option, the dialog proposes a name built from the fragment's lines.
    if (m_commands.host().documentOptions().msWord)
        request.fileName = suggestedFileName(fragment.split(QLatin1Char('\n')));
    // Checked before any file dialog opens, so an empty selection only produces a warning.
    if (fragment.isEmpty()) {
        dialogs.notify(MessageKind::Warning, QStringLiteral("Сначала выделите нужный фрагмент текста!"));
        return;
    }
    const FileDialogResult chosen = dialogs.saveFile(request);
    if (!chosen.accepted)
        return;
    // The chosen filter's extension is applied before the overwrite check, so the check sees the
    // path that is actually written.
    const QString path = DocumentCommands::withTypeExtension(chosen.fileName, chosen.filterIndex);
    if (!m_commands.confirmOverwrite(path, chosen.fileName))
        return;
    // Plain text whatever the type: the fragment is the selection's lines.
    PlainTextEncoding encoding;
    if (!m_commands.showError(writeWholeFile(path, encodePlainText(fragment, encoding))))
        return;
    m_commands.host().addRecentFile(path);
    m_commands.bumpCounter(Keys::Form::Save);
    m_commands.showError(m_commands.saveWorkingCopy());
}

void FileExtraCommands::appendToFile()
{
    Dialogs &dialogs = m_context.platform.dialogs;
    const QString whole = m_document.plainText();
    // Yes lets an empty document continue; only the trailing line end is then appended.
    if (whole.isEmpty() && dialogs.message(MessageKind::Warning,
                                           QStringLiteral("Текущий документ пуст!\rЕсли Вы продолжите операцию,\rто в "
                                                          "файл будет добавлена пустая строка...\r\rПродолжить?"),
                                           MessageButtons::YesCancel) != MessageAnswer::Yes)
        return;
    const QTextCursor cursor = m_document.richEdit()->textCursor();
    // A selection is appended on its own; otherwise the whole text is.
    const QString text = cursor.hasSelection() ? linesFromRawText(cursor.selectedText()) : whole;
    FileDialogRequest request;
    request.title = QStringLiteral("Lettrix - Открыть файл:");
    request.filters = DocumentCommands::openFilters();
    request.filterIndex = 10;
    const FileDialogResult chosen = dialogs.openFile(request);
    if (!chosen.accepted)
        return;
    // The new text takes the target's own encoding, judged from its start.
    PlainTextEncoding encoding = encodingOfFileStart(chosen.fileName);
    // The leading :: selects the free appendToFile rather than this member of the same name; a
    // line end follows the text.
    if (!m_commands.showError(::appendToFile(chosen.fileName, encodePlainText(text + QLatin1Char('\n'), encoding))))
        return;
    m_commands.bumpCounter(Keys::Form::Add);
}

void FileExtraCommands::reopenLast()
{
    // Only Cancel stops; any other answer goes on to replace the document's content.
    if (m_document.isModified() && m_commands.askSaveWithPath() == MessageAnswer::Cancel)
        return;
    // Falls back to the current document's path when the reopen setting yields nothing else.
    const QString path = m_context.settings.open().read(Keys::File::Reopen, m_document.path());
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_context.platform.sound.beep();
        m_context.platform.dialogs.notify(MessageKind::Warning,
                                          QStringLiteral("Невозможно открыть несуществующий файл!"));
        return;
    }
    // Loaded either directly or through the memo path, depending on the host's document option.
    const FileResult loaded = loadDirectly() ? m_document.loadDirect(path) : m_document.loadThroughMemo(path);
    // A file that cannot be read leaves the document as it was.
    if (!m_commands.showError(loaded))
        return;
    // The format recorded is the one the load detected.
    m_document.setFile(path, PathOrigin::Opened, m_document.loadedFormat());
    m_commands.host().setDocumentTitle(windowTitleFor(path));
    m_commands.showError(m_commands.saveWorkingCopy());
    m_document.setModified(false);
}

void FileExtraCommands::openBackup()
{
    if (m_document.isModified() && m_commands.askSaveWithPath() == MessageAnswer::Cancel)
        return;
    // The working copy being written in the background is the one to load.
    m_commands.waitForWorkingCopy();
    const QString path = m_commands.workingCopyPath();
    // The working copy is always loaded directly, whatever the loadDirectly option says.
    if (!m_commands.showError(m_document.loadDirect(path)))
        return;
    // The title shows a fixed name, while setFile records the working copy's real path with Backup
    // origin.
    m_commands.host().setDocumentTitle(windowTitleFor(QStringLiteral("Files/Temp.lxd")));
    m_document.setFile(path, PathOrigin::Backup, m_document.loadedFormat());
    m_document.setModified(false);
}

void FileExtraCommands::merge()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Lettrix - Открыть файл:");
    request.filters = DocumentCommands::openFilters();
    request.filterIndex = 10;
    const FileDialogResult chosen = m_context.platform.dialogs.openFile(request);
    if (!chosen.accepted)
        return;
    QString text;
    // Direct reading is used only when the option is on and the document is not in plain-text
    // mode.
    if (!m_commands.showError(readFileText(chosen.fileName, loadDirectly() && !m_document.isPlainTextMode(), text)))
        return;
    // The combined text replaces the document as plain text.
    m_document.replaceWithPlainText(CombinedText::fileAfter(m_document.plainText(), text, 0));
    m_commands.bumpCounter(Keys::Form::Sobrano);
}
