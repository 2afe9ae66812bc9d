#include "app/SingleInstance.h"

#include "config/IniFile.h"
#include "config/SettingsFile.h"
#include "ui/InstanceLock.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

bool claimFirstCopy(InstanceLock &lock, IniFile &ini, const QStringList &arguments)
{
    if (lock.tryAcquire(kInstanceSignalName))
        return true;
    const QString file = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).absoluteFilePath();
    ini.write(Keys::Form::OneDoc, file);
    ini.write(Keys::Form::OneBlock, 1);
    return false;
}

HandOverPoll::HandOverPoll(QString settingsPath) : m_path(QFile::encodeName(settingsPath))
{
}

bool HandOverPoll::fileChanged()
{
    struct stat st
    {
    };
    Stamp now;
    if (::stat(m_path.constData(), &st) == 0)
        now = Stamp{quint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec)};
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
