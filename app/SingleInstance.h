#pragma once

#include "config/FileStamp.h"

#include <QString>
#include <QStringList>

#include <optional>

class IniFile;
class InstanceLock;
class SettingsFile;

inline const QString kInstanceSignalName = QStringLiteral("MYPROGRAM_CHECKEXIST");

// The single-instance check of a start with [Form] One on. True for the first
// copy. A later copy writes [Form] OneDoc (its file's full path, or empty)
// and OneBlock = 1 for the first copy to pick up, and answers false.
bool claimFirstCopy(InstanceLock &lock, IniFile &ini, const QStringList &arguments);

// The first copy's side of the hand-over, asked on every tick of the 1 ms
// timer: it looks at Settings.ini only when the file was replaced or changed
// since the last look, so an idle tick costs one stat() call.
class HandOverPoll
{
public:
    explicit HandOverPoll(QString settingsPath);

    // A waiting hand-over: OneBlock is reset to 0 and OneDoc returned (empty
    // when the second copy had no file). Nothing waiting: no value.
    std::optional<QString> poll(SettingsFile &settings);

private:
    bool fileChanged();

    QString m_path;
    std::optional<FileStamp> m_seen;
};
