/*
 * Runs the recent-files menu: ten slot actions plus clear and check, over a RecentFiles list. Each
 * change goes to the list first; write() then stores the list in settings and refresh() resets
 * every action's caption from it, so menu and settings follow the list. Reopening reads the slot's
 * path from settings, falling back to the list entry, asks about unsaved changes, and then either
 * opens the file through DocumentCommands or removes the entry when the file is gone.
 */
#include "documents/commands/RecentFilesMenu.h"

#include "base/CommandRegistry.h"
#include "config/SettingsFile.h"
#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "documents/RecentFiles.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QFileInfo>

namespace {

// A path is shown as it is: "&" would otherwise underline the next letter.
QString menuText(const QString &caption)
{
    // Example: "A&B.txt" becomes "A&&B.txt", which the menu displays as A&B.txt.
    QString text = caption;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

RecentFilesMenu::RecentFilesMenu(CommandRegistry &registry, RecentFiles &list, Document &document,
                                 DocumentCommands &commands, SettingsFile &settings, Dialogs &dialogs)
    : QObject(&registry), m_list(list), m_document(document), m_commands(commands), m_settings(settings),
      m_dialogs(dialogs)
{
    static const char *const slots[RecentFiles::SlotCount] = {"N173", "N174", "N175", "N176", "N177",
                                                              "N178", "N179", "N180", "N181", "N182"};
    for (int k = 0; k < RecentFiles::SlotCount; ++k) {
        // The actions are looked up once and kept; refresh only changes their text.
        m_items[k] = registry.action(QLatin1String(slots[k]));
        // Each lambda captures its own 0-based slot index k.
        registry.bind(slots[k], this, [this, k] { reopen(k); });
    }
    registry.bind("N184", this, &RecentFilesMenu::clear);
    registry.bind("N225", this, &RecentFilesMenu::check);
    // Captions are filled at once, before any change to the list.
    refresh();
}

bool RecentFilesMenu::isExistingFile(const QString &path)
{
    const QFileInfo info(path);
    // An empty path is rejected explicitly; a relative path fails as well.
    return !path.isEmpty() && info.isAbsolute() && info.isFile();
}

void RecentFilesMenu::refresh()
{
    for (int k = 0; k < RecentFiles::SlotCount; ++k)
        m_items[k]->setText(menuText(m_list.caption(k)));
}

void RecentFilesMenu::write()
{
    IniFile ini = m_settings.open();
    m_list.write(ini);
}

void RecentFilesMenu::add(const QString &path)
{
    // A false return from the list skips both the write and the refresh.
    if (!m_list.add(path))
        return;
    write();
    refresh();
}

void RecentFilesMenu::remove(int index)
{
    m_list.remove(index);
    write();
    refresh();
}

void RecentFilesMenu::reopen(int index)
{
    if (m_list.isEmptySlot(index))
        return;
    // Settings keys are 1-based: slot 0 reads Reopen1, with the list's entry as the default.
    const QString path = m_settings.open().read(Keys::File::reopen(index + 1), m_list.slots().at(index));
    if (m_document.isModified() && m_commands.askSaveWithPath() == MessageAnswer::Cancel)
        return;
    if (!isExistingFile(path)) {
        m_dialogs.notify(MessageKind::Warning,
                         QStringLiteral("Данный файл не существует! Запись будет удалена из списка!"));
        // A Save As on "Yes" may have moved the entry down a place.
        const qsizetype at = m_list.slots().indexOf(path);
        remove(at >= 0 ? int(at) : index);
        return;
    }
    m_commands.openRecent(path);
}

void RecentFilesMenu::clear()
{
    // The list counts as empty when its first slot is.
    if (m_list.isEmptySlot(0)) {
        m_dialogs.notify(MessageKind::Information, QStringLiteral("Вы не можете очистить список, так как он пуст!"));
        return;
    }
    // The fourth word starts with a Latin "c", as the program has always shown it.
    if (m_dialogs.message(MessageKind::Warning, QStringLiteral("Вы точно хотите очистить cписок последних файлов?"),
                          MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    m_list.clear();
    refresh();
    write();
}

void RecentFilesMenu::check()
{
    if (m_list.isEmptySlot(0)) {
        m_dialogs.notify(MessageKind::Information, QStringLiteral("Список пуст! Действие отменено..."));
        return;
    }
    // isExistingFile is static, so it can be passed as a plain function pointer.
    m_list.removeMissing(&RecentFilesMenu::isExistingFile);
    refresh();
    write();
    m_dialogs.notify(MessageKind::Information, QStringLiteral("Очистка несуществующих документов проведена!"));
}
