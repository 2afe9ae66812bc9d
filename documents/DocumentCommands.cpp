/*
 * Runs the File menu's commands on a Document, using the host window, Settings.ini, the operation
 * log and the dialogs. An open loads the file, directly or through loadThroughMemo. On success it
 * records the path and its origin in the document, sets the title, bumps the Open counter and
 * saves the working copy; most opens also update Reopen, the recent list and the open log. save()
 * falls back to saveAs() for a new document. saveAs() keeps the chosen file type, name and folder
 * in members for the rest of the run. askSaveWithPath and askSaveFixed guard commands that would
 * drop the text: their Cancel tells the caller to stop.
 */
#include "documents/DocumentCommands.h"

#include "config/SettingsFile.h"
#include "documents/Document.h"
#include "documents/OperationLog.h"
#include "documents/SuggestedName.h"
#include "documents/WindowTitle.h"

#include <QFileInfo>

namespace {

// These values are the save dialog's 1-based filter indices in saveFilters() order, so
// formatForType and withTypeExtension can map a chosen index straight to a format and an
// extension.
enum SaveType { TextType = 1, RtfType = 2, LxdType = 3, AnyType = 4 };

} // namespace

// Only references are kept to the document, host, settings, log and dialogs, so they must outlive
// this object; the working copy is the file Files/Temp.lxd under the program folder.
DocumentCommands::DocumentCommands(Document &document, DocumentHost &host, SettingsFile &settings, OperationLog &log,
                                   Dialogs &dialogs, const ProgramFolder &folder)
    : m_document(document), m_host(host), m_settings(settings), m_log(log), m_dialogs(dialogs),
      m_workingCopy(folder.path(QStringLiteral("Files/Temp.lxd")), dialogs)
{
}

const QList<FileFilter> &DocumentCommands::openFilters()
{
    // Built once, on the first call; open() selects entry 10 of this list by its 1-based index,
    // which is "Lettrix Files", so new entries must keep it in that place.
    static const QList<FileFilter> filters = {
        {QStringLiteral("Текстовый файл (*.txt)"), QStringLiteral("*.txt")},
        {QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("*.rtf")},
        {QStringLiteral("Lettrix File (*.lxd)"), QStringLiteral("*.lxd")},
        {QStringLiteral("Лог-файлы (*.log)"), QStringLiteral("*.log")},
        {QStringLiteral("Delphi Files"), QStringLiteral("*.dpr;*.pas;*.dfm;*ddp;*.dof;*.dcu")},
        {QStringLiteral("Параметры конфигурации (*.ini)"), QStringLiteral("*.ini")},
        {QStringLiteral("Таблицы стилей (*.css)"), QStringLiteral("*.css")},
        {QStringLiteral("Файл конфигурации (*.cfg)"), QStringLiteral("*.cfg")},
        {QStringLiteral("Интернет-страницы (*.htm;*.html,*.php)"), QStringLiteral("*.htm;*.html;*.php")},
        {QStringLiteral("Lettrix Files"),
         QStringLiteral("*.txt;*.rtf;*.lxd;*.log;*.ini;*.css;*.cfg;*.htm;*.html;*.php;*.dpr;*.pas;*.dfm;*ddp;*.dof;"
                        "*.dcu;*.diz")},
        {QStringLiteral("Все файлы (*.*)"), QStringLiteral("*.*")},
    };
    return filters;
}

const QList<FileFilter> &DocumentCommands::saveFilters()
{
    // The order must match SaveType: entry 1 is .txt, 2 .rtf, 3 .lxd and 4 all files.
    static const QList<FileFilter> filters = {
        {QStringLiteral("Текстовый документ (*.txt)"), QStringLiteral("*.txt")},
        {QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("*.rtf")},
        {QStringLiteral("Lettrix File (*.lxd)"), QStringLiteral("*.lxd")},
        {QStringLiteral("Все файлы (*.*)"), QStringLiteral("*.*")},
    };
    return filters;
}

QString DocumentCommands::workingCopyPath() const
{
    return m_workingCopy.path();
}

MessageAnswer DocumentCommands::askSave(const QString &text)
{
    // Only Yes leads to a save; No is passed back so the caller goes on and drops the changes.
    const MessageAnswer answer = m_dialogs.message(MessageKind::Warning, text, MessageButtons::YesNoCancel);
    // A save that did not happen (an error, a cancelled Save As) must stop
    // the caller: going on would throw the unsaved text away.
    if (answer == MessageAnswer::Yes && !save())
        return MessageAnswer::Cancel;
    return answer;
}

MessageAnswer DocumentCommands::askSaveWithPath()
{
    return askSave(QStringLiteral("Текст в файле ") + m_document.path() +
                   QStringLiteral(" был изменён.\r\rСохранить изменения?"));
}

MessageAnswer DocumentCommands::askSaveFixed()
{
    return askSave(QStringLiteral("Текст в файле был изменён.\r\rСохранить изменения?"));
}

// Returning the flag lets callers test and report in one step; where the result is ignored, as for
// the working copy, the error is only shown.
bool DocumentCommands::showError(const FileResult &result)
{
    if (!result.ok)
        m_dialogs.notify(MessageKind::Error, result.error);
    return result.ok;
}

// The settings file is opened anew on each bump, then the host is told the key's name so it can
// show the new count.
void DocumentCommands::bumpCounter(const Keys::Counter &key)
{
    m_settings.open().incrementCounter(key);
    m_host.counterChanged(key.name);
}

FileResult DocumentCommands::saveWorkingCopy()
{
    return m_workingCopy.save(m_document);
}

void DocumentCommands::newDocument()
{
    // A Cancel, including a Yes whose save failed, leaves the document and its file untouched.
    if (m_document.isModified() && askSaveWithPath() == MessageAnswer::Cancel)
        return;
    m_document.clear();
    m_host.setDocumentTitle(windowTitleFor(QString()));
    // Cleared after the clear so that the empty document does not ask to be saved on the next New
    // or Open.
    m_document.setModified(false);
    bumpCounter(Keys::Form::New);
    // Autosave is stopped because the document no longer has a file to save to.
    m_host.stopAutoSave();
    m_log.appendLogLine(QStringLiteral("Создание нового документа"));
    // The file is forgotten last, after the title and the log line, so the next save goes through
    // Save As.
    m_document.forgetFile();
}

void DocumentCommands::open()
{
    if (m_document.isModified() && askSaveWithPath() == MessageAnswer::Cancel)
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Lettrix - Открыть файл:");
    request.filters = openFilters();
    // 1-based: index 10 selects "Lettrix Files" in openFilters().
    request.filterIndex = 10;
    request.directory = m_lastFolder;
    const FileDialogResult chosen = m_dialogs.openFile(request);
    if (chosen.accepted) {
        // The folder is remembered before loading, so even a file that fails to load sets where
        // the next dialog starts.
        m_lastFolder = QFileInfo(chosen.fileName).absolutePath();
        // The loading mode is read from the host's options on every open, so a change in the
        // settings window applies to the next open.
        const FileResult loaded = m_host.documentOptions().loadDirectly ? m_document.loadDirect(chosen.fileName)
                                                                        : m_document.loadThroughMemo(chosen.fileName);
        // A file that cannot be read leaves the document as it was.
        if (!showError(loaded))
            return;
        // A failed log line ends the command before the working copy is saved; the document
        // already holds the new file at that point.
        if (!finishOpen(QFileInfo(chosen.fileName).absoluteFilePath()))
            return;
    }
    // Also reached when the dialog was cancelled, so the working copy is refreshed from the
    // unchanged document.
    showError(saveWorkingCopy());
}

bool DocumentCommands::finishOpen(const QString &path)
{
    // The format the file was read in becomes the document's format, which save() later writes
    // back.
    m_document.setFile(path, PathOrigin::Opened, m_document.loadedFormat());
    m_document.setModified(false);
    m_settings.open().write(Keys::File::Reopen, path);
    m_host.setDocumentTitle(windowTitleFor(path));
    m_host.addRecentFile(path);
    bumpCounter(Keys::Form::Open);
    // Autosave is stopped only once the open line is in the log; a failure here leaves it running.
    if (!m_log.appendOpenLine(path))
        return false;
    m_host.stopAutoSave();
    return true;
}

FileFormat DocumentCommands::formatForType(int type) const
{
    // For example, type 3 (.lxd) gives Rtf, and type 4 gives PlainText for a file that was read as
    // plain text.
    switch (type) {
    case TextType:
        return FileFormat::PlainText;
    case RtfType:
    case LxdType:
        return FileFormat::Rtf;
    default:
        // "Все файлы" names no format: a file read as plain text stays plain
        // text, anything else is written as the editor writes itself.
        return m_document.isNew() ? FileFormat::Rtf : m_document.fileFormat();
    }
}

bool DocumentCommands::confirmOverwrite(const QString &path, const QString &confirmedName)
{
    // The dialog asked only about the name it returned; the appended
    // extension may name another file that exists.
    if (path == confirmedName || !QFileInfo::exists(path))
        return true;
    return m_dialogs.message(MessageKind::Warning, path + QStringLiteral(" уже существует.\rВы хотите заменить его?"),
                             MessageButtons::YesNo) == MessageAnswer::Yes;
}

QString DocumentCommands::withTypeExtension(const QString &name, int type)
{
    // Indexed by type. qBound sends anything below 1 to entry 0 and anything above 3 to entry 4,
    // both empty. For example, "report" with type 2 gives "report.rtf", and type 4 adds nothing.
    static const char *const kExtensions[] = {"", ".txt", ".rtf", ".lxd", ""};
    // Appended as typed, even when the name already ends with it.
    return name + QLatin1String(kExtensions[qBound(0, type, 4)]);
}

bool DocumentCommands::save()
{
    // A document with no file yet has nothing to save to, so the user picks one.
    if (m_document.isNew())
        return saveAs();
    // The file is written in the format it holds: plain text read as plain
    // text stays plain text whatever its extension; after a Save As the
    // chosen file type decides.
    if (!showError(m_document.save(m_document.path(), m_document.fileFormat())))
        return false;
    // The document stays modified when it changed while being written, so those edits are not
    // taken as saved.
    m_document.setModified(m_document.changedDuringSave());
    bumpCounter(Keys::Form::Save);
    // The working copy's result is only shown: the document's file was written, so save() still
    // reports success.
    showError(saveWorkingCopy());
    return true;
}

bool DocumentCommands::saveAs()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Lettrix - Сохранить документ как:");
    request.filters = saveFilters();
    request.filterIndex = m_saveFilter;
    request.directory = m_lastFolder;
    // Without the MS Word rule the name field keeps what it held last time.
    request.fileName = m_host.documentOptions().msWord
                           ? suggestedFileName(m_document.plainText().split(QLatin1Char('\n')))
                           : m_lastSaveName;
    const FileDialogResult chosen = m_dialogs.saveFile(request);
    if (!chosen.accepted)
        return false;
    // Clamped so that the index kept for the next dialog, the extension lookup and formatForType
    // stay within 1..4.
    m_saveFilter = qBound(1, chosen.filterIndex, 4);
    m_lastSaveName = chosen.fileName;
    m_lastFolder = QFileInfo(chosen.fileName).absolutePath();
    // The written path can differ from the name the dialog returned, which is why the overwrite
    // question follows.
    const QString path = withTypeExtension(chosen.fileName, m_saveFilter);
    if (!confirmOverwrite(path, chosen.fileName))
        return false;
    const FileFormat format = formatForType(m_saveFilter);
    if (!showError(m_document.save(path, format)))
        return false;
    // The document takes the new path, origin and format only after the write succeeded, so a
    // failed Save As keeps the old file.
    m_document.setFile(path, PathOrigin::SavedAs, format);
    m_host.setDocumentTitle(windowTitleFor(path));
    m_document.setModified(m_document.changedDuringSave());
    bumpCounter(Keys::Form::Save);
    m_host.addRecentFile(path);
    // Only Save As starts autosave, and only when the option is on; opens stop it.
    if (m_host.documentOptions().autoSave)
        m_host.startAutoSave();
    // The working copy is saved only when the save line reached the log, but true is returned
    // either way since the file was written.
    if (m_log.appendSaveLine(path))
        showError(saveWorkingCopy());
    return true;
}

bool DocumentCommands::openFromCommandLine(const QString &path, bool directly)
{
    return openFile(path, directly, PathOrigin::Opened);
}

bool DocumentCommands::openDropped(const QString &path, bool directly)
{
    return openFile(path, directly, PathOrigin::Dropped);
}

bool DocumentCommands::openFile(const QString &path, bool directly, PathOrigin origin)
{
    // The absolute path is used for the load and for every record of it: title, Reopen, recent
    // list and log.
    const QString full = QFileInfo(path).absoluteFilePath();
    // A file that cannot be read leaves the document as it was.
    const FileResult loaded = directly ? m_document.loadDirect(full) : m_document.loadThroughMemo(full);
    if (!showError(loaded))
        return false;
    m_document.setFile(full, origin, m_document.loadedFormat());
    m_host.setDocumentTitle(windowTitleFor(full));
    m_settings.open().write(Keys::File::Reopen, full);
    m_host.addRecentFile(full);
    bumpCounter(Keys::Form::Open);
    // A failed log line returns false with the file already loaded; autosave keeps running and the
    // modified flag is not cleared.
    if (!m_log.appendOpenLine(full))
        return false;
    m_host.stopAutoSave();
    m_document.setModified(false);
    showError(saveWorkingCopy());
    return true;
}

namespace {

// A third copy may have handed over its own file while this one loaded: its
// file name stays for the next look.
void clearHandOver(IniFile &ini, const QString &path)
{
    // The path is compared as given, not made absolute.
    if (ini.read(Keys::Form::OneDoc) == path)
        ini.write(Keys::Form::OneDoc, QString());
}

} // namespace

bool DocumentCommands::openHandedOver(const QString &path)
{
    const FileResult loaded = m_document.loadDirect(path);
    // A failed load still clears the hand-over key, so the same file is not left in the settings
    // to be handed over again.
    if (!loaded.ok) {
        m_settings.open().update([&path](IniFile &ini) { clearHandOver(ini, path); });
        return showError(loaded);
    }
    m_document.setFile(path, PathOrigin::HandedOver, m_document.loadedFormat());
    m_document.setModified(false);
    m_host.setDocumentTitle(windowTitleFor(path));
    // Clearing the hand-over and writing Reopen happen in one update of the settings file.
    m_settings.open().update([&path](IniFile &ini) {
        clearHandOver(ini, path);
        ini.write(Keys::File::Reopen, path);
    });
    showError(saveWorkingCopy());
    m_host.addRecentFile(path);
    bumpCounter(Keys::Form::Open);
    if (!m_log.appendOpenLine(path))
        return false;
    m_host.stopAutoSave();
    return true;
}

bool DocumentCommands::openRecent(const QString &path)
{
    // A file that cannot be read leaves the document as it was.
    if (!showError(m_document.loadDirect(path)))
        return false;
    m_document.setFile(path, PathOrigin::Opened, m_document.loadedFormat());
    m_host.setDocumentTitle(windowTitleFor(path));
    bumpCounter(Keys::Form::Open);
    // The working copy is saved before the modified flag is cleared. The returned value is that
    // save's result, so false can also mean the file loaded but its working copy failed.
    const bool saved = showError(saveWorkingCopy());
    m_document.setModified(false);
    return saved;
}
