#include "app/SingleInstance.h"

#include "config/IniFile.h"
#include "config/SettingsFile.h"
#include "ui/InstanceLock.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
const QString kForm = QStringLiteral("Form");
}

bool claimFirstCopy(InstanceLock &lock, IniFile &ini, const QStringList &arguments)
{
    if (lock.tryAcquire(kInstanceSignalName))
        return true;
    const QString file = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).absoluteFilePath();
    ini.writeString(kForm, QStringLiteral("OneDoc"), file);
    ini.writeInteger(kForm, QStringLiteral("OneBlock"), 1);
    return false;
}

HandOverPoll::HandOverPoll(QString settingsPath) : m_path(QFile::encodeName(settingsPath)) {}

bool HandOverPoll::fileChanged()
{
    struct stat st{};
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
    if (ini.readInteger(kForm, QStringLiteral("OneBlock"), 0) != 1)
        return std::nullopt;
    const QString doc = ini.readString(kForm, QStringLiteral("OneDoc"), QString());
    ini.writeInteger(kForm, QStringLiteral("OneBlock"), 0);
    return doc;
}
