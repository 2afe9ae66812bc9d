#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh copy of the shipped program folder for one test.
class TempProgramFolder
{
public:
    TempProgramFolder();

    QString root() const { return m_dir.path() + QLatin1Char('/'); }
    QString path(const QString &relative) const { return root() + relative; }
    QByteArray read(const QString &relative) const;
    void write(const QString &relative, const QByteArray &bytes) const;
    // Settings.ini read as text (Windows-1251).
    QString settingsText() const;
    // The lines of a log, decoded, without the date-and-time prefix.
    QStringList logEntries(const QString &relative) const;

private:
    QTemporaryDir m_dir;
};
