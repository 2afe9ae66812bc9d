#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// Told of every write: `error` is empty when the file was replaced, else
// why it was not.
using IniWriteObserver = std::function<void(const QString &path, const QString &error)>;

// Access layer of the profile-format files: Settings.ini, style files and the
// password file. Windows-1251 on disk; section and key names match without
// regard to case, while their bytes (such as "№" in "Tool Bar №1") are kept.
//
// One object per access, but nothing stays open: each
// write replaces the whole file atomically before it returns, and reads see
// what another process wrote in between (the hand-over between two copies
// goes through this file).
class IniFile
{
public:
    explicit IniFile(QString path, IniWriteObserver observer = {});

    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &def) const;
    int readInteger(const QString &section, const QString &key, int def) const;
    bool readBool(const QString &section, const QString &key, bool def) const;
    bool hasKey(const QString &section, const QString &key) const;

    // Each returns false (after telling the observer) when the file
    // could not be replaced; the old file is then left as it was.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value);
    bool writeDate(const QString &section, const QString &key, const QDate &date);
    bool writeTime(const QString &section, const QString &key, const QTime &time);

    // Counters are decimal strings: read (current as default), add one, write
    // back at once. Text that is not a number counts as `current`.
    int incrementCounter(const QString &section, const QString &key, int current = 0);

    // Integer parsing shared with callers holding a value as text:
    // decimal with optional sign, or "$"/"0x" hexadecimal; blanks ignored.
    static bool parseInteger(const QString &text, int *value);

private:
    struct Line
    {
        QByteArray raw; // the line as stored, without its line end
    };

    void refresh() const;
    qsizetype findSection(const QString &section) const;
    qsizetype findKey(qsizetype sectionLine, const QString &key) const;
    const QByteArray *findValue(const QString &section, const QString &key) const;
    bool save();

    QString m_path;
    IniWriteObserver m_observer;
    mutable QList<Line> m_lines;
    mutable bool m_loaded = false;
    mutable qint64 m_size = -1;
    mutable QDateTime m_modified;
};
