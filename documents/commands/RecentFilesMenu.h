#pragma once

#include <QObject>
#include <QString>

#include <array>

class CommandRegistry;
class DocumentCommands;
class Dialogs;
class Document;
class QAction;
class RecentFiles;
class SettingsFile;

// The commands of "Последние файлы" (`N172`): the ten entries `N173` to
// `N182`, `N184` "Очистить" and `N225` "Проверить...". Every change of the
// list is mirrored to [File] Reopen1 to Reopen10 at once.
class RecentFilesMenu : public QObject
{
    Q_OBJECT
public:
    // Binds the commands of the registry's "Последние файлы" menu.
    RecentFilesMenu(CommandRegistry &registry, RecentFiles &list, Document &document, DocumentCommands &commands,
                    SettingsFile &settings, Dialogs &dialogs);

    // `AddRecentFile`.
    void add(const QString &path);
    // The captions from the slots; an empty slot shows the placeholder.
    void refresh();

    void reopen(int index); // N173..N182, 0-based slot
    void clear();           // N184
    void check();           // N225

    QAction *item(int index) const { return m_items.at(index); }

    // Only a regular file named by an absolute path counts: a slot holding
    // garbage or a folder is treated as a file that has gone.
    static bool isExistingFile(const QString &path);

private:
    void write();
    void remove(int index);

    RecentFiles &m_list;
    Document &m_document;
    DocumentCommands &m_commands;
    SettingsFile &m_settings;
    Dialogs &m_dialogs;
    std::array<QAction *, 10> m_items{};
};
