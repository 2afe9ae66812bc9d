/*
 * Maps each LogId to its file names in the program folder's Temp/ folder, and reads or writes the
 * [Form] switches that say which logs are kept.
 */
#include "documents/LogFiles.h"

#include "config/IniFile.h"

namespace {

QString baseName(LogId log)
{
    switch (log) {
    case LogId::Main:
        return QStringLiteral("Log");
    case LogId::Open:
        return QStringLiteral("Open");
    case LogId::Save:
        // Save leaves the switch so that every path ends in a return.
        break;
    }
    return QStringLiteral("Save");
}

} // namespace

LogFiles::LogFiles(ProgramFolder folder) : m_folder(std::move(folder))
{
}

QString LogFiles::logFileName(LogId log)
{
    return baseName(log) + QStringLiteral(".log");
}

QString LogFiles::snapshotFileName(LogId log)
{
    return baseName(log) + QStringLiteral(".lxd");
}

QString LogFiles::logPath(LogId log) const
{
    return m_folder.path(QStringLiteral("Temp/") + logFileName(log));
}

QString LogFiles::snapshotPath(LogId log) const
{
    return m_folder.path(QStringLiteral("Temp/") + snapshotFileName(log));
}

Keys::Bool LogSwitches::key(LogId log)
{
    // Keys are numbered from 1: Main is 1, Open 2, Save 3.
    return Keys::Form::log(int(log) + 1);
}

LogSwitches LogSwitches::read(const IniFile &ini)
{
    LogSwitches switches;
    for (LogId log : kAllLogs)
        switches.set(log, ini.read(key(log)));
    return switches;
}

bool LogSwitches::write(IniFile &ini) const
{
    for (LogId log : kAllLogs)
        ini.write(key(log), isOn(log));
    // All three values are set before one commit, and the commit's result is what the caller gets.
    return ini.commit();
}
