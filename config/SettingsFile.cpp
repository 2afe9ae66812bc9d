/*
 * Gives out IniFile objects for Settings.ini that report each replace back here, so only the first
 * of a run of failures reaches the user.
 */
#include "config/SettingsFile.h"

#include "ui/Dialogs.h"

SettingsFile::SettingsFile(const ProgramFolder &folder, Dialogs &dialogs)
    : m_path(folder.settingsPath()), m_dialogs(dialogs)
{
}

IniFile SettingsFile::open()
{
    return IniFile(m_path, [this](const QString &path, const QString &reason) { observeWrite(path, reason); });
}

void SettingsFile::observeWrite(const QString &path, const QString &reason)
{
    // A successful replace re-arms the message for the next failure.
    if (reason.isEmpty()) {
        m_failureShown = false;
        return;
    }
    if (m_failureShown)
        return;
    m_failureShown = true;
    m_dialogs.notify(MessageKind::Error,
                     QStringLiteral("Не удалось сохранить настройки в файл ") + path + QStringLiteral(":\r") + reason);
}
