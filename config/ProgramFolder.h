#pragma once

#include <QString>

// The folder that holds the executable and everything shipped beside it.
// Every file the program owns is addressed from here, never from the
// current working folder.
class ProgramFolder
{
public:
    explicit ProgramFolder(const QString &root);

    // With a trailing "/".
    const QString &root() const { return m_root; }
    // `relative` uses "/" ("Files/Temp.lxd").
    QString path(const QString &relative) const { return m_root + relative; }
    QString settingsPath() const { return path(QStringLiteral("Settings.ini")); }

private:
    QString m_root;
};

// Makes sure a folder value ends with "/" (folders are stored so).
QString withTrailingSlash(const QString &folder);
