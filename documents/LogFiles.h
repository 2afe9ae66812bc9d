#pragma once

#include "config/ProgramFolder.h"
#include "config/SettingsKeys.h"

#include <QString>

#include <array>

class IniFile;

// The three operation logs, in the order of the editor's pages.
enum class LogId { Main, Open, Save };
inline constexpr std::array<LogId, 3> kAllLogs{LogId::Main, LogId::Open, LogId::Save};

// Each log in Temp/ with its snapshot: a plain-text copy that the editor puts
// back in place of a log that is not kept.
class LogFiles
{
public:
    explicit LogFiles(ProgramFolder folder);

    QString logPath(LogId log) const;
    QString snapshotPath(LogId log) const;
    // "Log.log", "Log.lxd", ...: the names the information page reports.
    static QString logFileName(LogId log);
    static QString snapshotFileName(LogId log);

private:
    ProgramFolder m_folder;
};

// [Form] Log1..Log3: on means the log is kept.
class LogSwitches
{
public:
    bool isOn(LogId log) const { return m_on[index(log)]; }
    void set(LogId log, bool on) { m_on[index(log)] = on; }
    bool allOn() const { return m_on[0] && m_on[1] && m_on[2]; }

    static Keys::Bool key(LogId log);
    static LogSwitches read(const IniFile &ini);
    // False when Settings.ini could not be written (already reported by it).
    bool write(IniFile &ini) const;

private:
    static int index(LogId log) { return int(log); }
    std::array<bool, 3> m_on{};
};
