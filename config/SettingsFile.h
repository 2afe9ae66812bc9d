#pragma once

#include "config/IniFile.h"
#include "config/ProgramFolder.h"

class Dialogs;

// Opens Settings.ini for one group of reads or writes; the group's writes
// replace the file once, when the object it gives goes away (or at its
// commit()). A write that fails is shown once, not on every later attempt
// (the 1 ms poll would otherwise bury the user in messages), until a write
// succeeds again.
class SettingsFile
{
public:
    SettingsFile(const ProgramFolder &folder, Dialogs &dialogs);
    IniFile open();

private:
    void observeWrite(const QString &path, const QString &error);

    QString m_path;
    Dialogs &m_dialogs;
    bool m_failureShown = false;
};
