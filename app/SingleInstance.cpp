/*
 * Lets only one copy run: a copy that cannot take the named lock leaves its file path and a flag
 * in the settings, and the first copy polls, reading the settings only when the file's stamp
 * changed, then takes the path and clears the flag.
 */
#include "app/SingleInstance.h"

#include "config/IniFile.h"
#include "config/SettingsFile.h"
#include "ui/InstanceLock.h"

#include <QFile>
#include <QFileInfo>

bool claimFirstCopy(InstanceLock &lock, IniFile &ini, const QStringList &arguments)
{
    if (lock.tryAcquire(kInstanceSignalName))
        return true;
    // With no arguments, OneDoc is written empty, so the first copy still sees a hand-over, only
    // without a file.
    const QString file = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).absoluteFilePath();
    ini.write(Keys::Form::OneDoc, file);
    ini.write(Keys::Form::OneBlock, 1);
    return false;
}

HandOverPoll::HandOverPoll(QString settingsPath) : m_path(std::move(settingsPath))
{
}

bool HandOverPoll::fileChanged()
{
    const FileStamp now = FileStamp::of(m_path);
    if (m_seen && *m_seen == now)
        return false;
    m_seen = now;
    return true;
}

std::optional<QString> HandOverPoll::poll(SettingsFile &settings)
{
    if (!fileChanged())
        return std::nullopt;
    IniFile ini = settings.open();
    if (ini.read(Keys::Form::OneBlock) != 1)
        return std::nullopt;
    // Taken and reset in one step: a copy handing over a file in between
    // would otherwise be reset unseen.
    std::optional<QString> doc;
    ini.update([&doc](IniFile &file) {
        if (file.read(Keys::Form::OneBlock) != 1)
            return;
        doc = file.read(Keys::Form::OneDoc);
        file.write(Keys::Form::OneBlock, 0);
    });
    return doc;
}
