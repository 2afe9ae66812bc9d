#pragma once

#include <QString>

// The file of the start-up password group: a profile file like Settings.ini,
// kept where only its owner can read it.
namespace PasswordFile {

// $XDG_CONFIG_HOME/lettrix/win.dll (by default under ~/.config).
QString path();
// Makes the folder (owner only) and an empty file (owner read and write)
// when they are missing, so that no byte is ever written to a file others
// could read; a file that exists keeps its rights. Empty on success, else
// the reason.
QString prepare(const QString &path);

} // namespace PasswordFile
