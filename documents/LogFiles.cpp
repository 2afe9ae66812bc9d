#include "documents/LogFiles.h"

#include "config/IniFile.h"

namespace {

const QString kForm = QStringLiteral("Form");

QString baseName(LogId log)
{
    switch (log) {
    case LogId::Main:
        return QStringLiteral("Log");
    case LogId::Open:
        return QStringLiteral("Open");
    case LogId::Save:
        break;
    }
    return QStringLiteral("Save");
}

} // namespace

LogFiles::LogFiles(ProgramFolder folder) : m_folder(std::move(folder)) {}

QString LogFiles::logFileName(LogId log) { return baseName(log) + QStringLiteral(".log"); }

QString LogFiles::snapshotFileName(LogId log) { return baseName(log) + QStringLiteral(".lxd"); }

QString LogFiles::logPath(LogId log) const { return m_folder.path(QStringLiteral("Temp/") + logFileName(log)); }

QString LogFiles::snapshotPath(LogId log) const
{
    return m_folder.path(QStringLiteral("Temp/") + snapshotFileName(log));
}

QString LogSwitches::key(LogId log) { return QStringLiteral("Log") + QString::number(int(log) + 1); }

LogSwitches LogSwitches::read(const IniFile &ini)
{
    LogSwitches switches;
    for (LogId log : kAllLogs)
        switches.set(log, ini.readBool(kForm, key(log), false));
    return switches;
}

bool LogSwitches::write(IniFile &ini) const
{
    for (LogId log : kAllLogs)
        ini.writeBool(kForm, key(log), isOn(log));
    return ini.commit();
}
