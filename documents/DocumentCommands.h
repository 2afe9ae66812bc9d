#pragma once

#include "config/ProgramFolder.h"
#include "config/SettingsKeys.h"
#include "documents/Document.h"
#include "documents/FileIo.h"
#include "documents/WorkingCopy.h"
#include "ui/Dialogs.h"

#include <QString>

class Document;
class OperationLog;
class SettingsFile;

// How documents are loaded and saved, as the settings window holds it.
struct DocumentOptions
{
    bool loadDirectly = true; // "Напрямую", else "Через посредника"
    bool msWord = false;      // "Принцип MS Word'а"
    bool autoSave = false;    // "Использовать автосохранение..."
};

// What the file commands need from the main window around the document.
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;
    virtual void setDocumentTitle(const QString &title) = 0;
    virtual void addRecentFile(const QString &path) = 0; // AddRecentFile
    virtual void startAutoSave() = 0;
    virtual void stopAutoSave() = 0;
    virtual DocumentOptions documentOptions() const = 0;
    // A statistics counter of [Form] grew.
    virtual void counterChanged(const QString &key) = 0;
    // A tray balloon (information icon, 10 seconds).
    virtual void showBalloon(const QString &title, const QString &text) = 0;
};

// The File menu's commands on the document: New, Open, Save, Save As, and the
// opens of a file named on the command line or handed over by a second copy.
class DocumentCommands
{
public:
    DocumentCommands(Document &document, DocumentHost &host, SettingsFile &settings, OperationLog &log,
                     Dialogs &dialogs, const ProgramFolder &folder);

    void newDocument(); // N6 "Создать"
    void open();        // N7 "Открыть..."
    // Both true when the document's file was written.
    bool save();   // N8 "Сохранить"
    bool saveAs(); // N9 "Сохранить как..."

    // Command-line open: directly into the editor, or through Memo1.
    bool openFromCommandLine(const QString &path, bool directly);
    // A file dropped on the window, opened as the document by the loading mode.
    bool openDropped(const QString &path, bool directly);
    // A second copy's file: always straight into the editor.
    bool openHandedOver(const QString &path);
    // An entry of "Последние файлы": straight into the editor; the list, the
    // last-opened path and the open log stay as they are.
    bool openRecent(const QString &path);

    // Both return Cancel also when Yes was answered but the save did not
    // succeed, so the caller keeps the document as it is.
    // "Текст в файле <path> был изменён.\r\rСохранить изменения?"; Yes saves.
    MessageAnswer askSaveWithPath();
    // The fixed question of exit, hand-over and dropped files; Yes saves.
    MessageAnswer askSaveFixed();

    FileResult saveWorkingCopy();
    // Returns once the working copy on disk is the latest one.
    void waitForWorkingCopy() { m_workingCopy.waitForPending(); }
    QString workingCopyPath() const;

    // Shows a failed result's message; true when it succeeded.
    bool showError(const FileResult &result);
    // Adds one to a statistics counter and shows it.
    void bumpCounter(const Keys::Counter &key);
    DocumentHost &host() { return m_host; }
    // Asks before a name the dialog did not confirm replaces an existing file.
    bool confirmOverwrite(const QString &path, const QString &confirmedName);
    // The save dialog's name plus the extension of its file type (1..4).
    static QString withTypeExtension(const QString &name, int type);

    static const QList<FileFilter> &openFilters();
    static const QList<FileFilter> &saveFilters();
    int saveFilterIndex() const { return m_saveFilter; }

private:
    MessageAnswer askSave(const QString &text);
    bool finishOpen(const QString &path);
    bool openFile(const QString &path, bool directly, PathOrigin origin);
    FileFormat formatForType(int type) const;

    Document &m_document;
    DocumentHost &m_host;
    SettingsFile &m_settings;
    OperationLog &m_log;
    Dialogs &m_dialogs;
    WorkingCopy m_workingCopy;
    int m_saveFilter = 1;   // kept for the rest of the run
    QString m_lastSaveName; // the save dialog's name field
    QString m_lastFolder;
};
