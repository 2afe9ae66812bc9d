#pragma once

#include "config/FileStamp.h"
#include "config/SettingsKeys.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// Told of every replace of the file: `error` is empty when the file was
// replaced, else why it was not.
using IniWriteObserver = std::function<void(const QString &path, const QString &error)>;

// Access layer of the profile-format files: Settings.ini, style files and the
// password file. Windows-1251 on disk; section and key names match without
// regard to case, while their bytes (such as "№" in "Tool Bar №1") are kept.
//
// One object per group of reads and writes; nothing stays open. Writes are
// collected and replace the file atomically, all in one go, at commit() or
// when the object goes away. Reads see the object's own pending writes and
// what another process wrote in between (the hand-over between two copies
// goes through this file). Each replace holds an exclusive lock on the
// file's folder, re-reads the file under it and applies this object's writes
// key by key, so keys that another copy wrote meanwhile survive.
class IniFile
{
public:
    explicit IniFile(QString path, IniWriteObserver observer = {});
    IniFile(IniFile &&other) noexcept;
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;
    IniFile &operator=(IniFile &&) = delete;
    // Commits what is pending; a failure is told to the observer.
    ~IniFile();

    // A profile text held in memory (a decoded style file): reads only; it
    // is never written anywhere.
    static IniFile fromText(QByteArrayView text);

    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &def) const;
    int readInteger(const QString &section, const QString &key, int def) const;
    bool readBool(const QString &section, const QString &key, bool def) const;
    bool hasKey(const QString &section, const QString &key) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    void writeDate(const QString &section, const QString &key, const QDate &date);
    void writeTime(const QString &section, const QString &key, const QTime &time);

    // Settings.ini through its declarations (config/SettingsKeys.h). A read
    // without a default takes the declaration's `def`; integers come back
    // clamped to the declared range.
    bool read(const Keys::Bool &key) const { return read(key, key.def); }
    bool read(const Keys::Bool &key, bool def) const;
    int read(const Keys::Integer &key) const { return read(key, key.def); }
    int read(const Keys::Integer &key, int def) const;
    QString read(const Keys::Text &key) const { return read(key, key.def); }
    QString read(const Keys::Text &key, const QString &def) const;
    QString read(const Keys::Counter &key) const { return read(key, key.def); }
    QString read(const Keys::Counter &key, const QString &def) const;
    QString read(const Keys::Date &key, const QString &def = {}) const;
    QString read(const Keys::Time &key, const QString &def = {}) const;
    int read(const Keys::Shortcut &key, int def) const;

    void write(const Keys::Bool &key, bool value);
    void write(const Keys::Integer &key, int value);
    void write(const Keys::Text &key, const QString &value);
    void write(const Keys::Counter &key, int value);
    void write(const Keys::Date &key, const QDate &date);
    void write(const Keys::Time &key, const QTime &time);
    void write(const Keys::Shortcut &key, int code);
    int incrementCounter(const Keys::Counter &key, int current = 0);

    // Runs `change`, whose reads see the file as it is now and whose writes
    // replace it at once, under one lock: nothing another copy writes can
    // come in between (a value taken and reset, a value cleared only while
    // it is still the one read). Nothing is replaced when `change` writes
    // nothing. False when the replace failed.
    bool update(const std::function<void(IniFile &)> &change);

    // Replaces the file with this object's pending writes. False (after
    // telling the observer) when it could not: the old file is then left as
    // it was and the pending writes are dropped, so reads show the disk.
    // True when nothing was pending.
    bool commit();

    // Counters are decimal strings: read (current as default), add one, write
    // back at once, together with whatever else is pending, under one lock,
    // so two copies counting at the same moment both count. Text that is not
    // a number counts as `current`.
    int incrementCounter(const QString &section, const QString &key, int current = 0);

    // Integer parsing shared with callers holding a value as text:
    // decimal with optional sign, or "$"/"0x" hexadecimal; blanks ignored.
    static bool parseInteger(const QString &text, int *value);

    // A value as stored on its line, and back. Windows-1251 where it can hold
    // the text (byte for byte as a plain profile file); every other character
    // becomes byte 0x98, its code point in hexadecimal digits, and ";" (0x98
    // is unassigned in Windows-1251). Line breaks become blanks.
    static QByteArray encodeValue(QStringView value);
    static QString decodeValue(QByteArrayView stored);

private:
    struct Line
    {
        QByteArray raw; // the line as stored, without its line end
    };
    struct Edit
    {
        QString section;
        QString key;
        QByteArray value; // encoded
    };
    FileStamp stampOnDisk() const { return FileStamp::of(m_path); }
    void refresh() const;
    void reload() const;
    void splitLines(QByteArrayView data) const;
    void apply(const Edit &edit) const;
    qsizetype findSection(const QString &section) const;
    qsizetype findKey(qsizetype sectionLine, const QString &key) const;
    const QByteArray *findValue(const QString &section, const QString &key) const;
    // Under the folder's lock: re-read, run `underLock` (which may add
    // writes), replace the file; then tell the observer.
    bool replace(const std::function<void()> &underLock);

    QString m_path;
    IniWriteObserver m_observer;
    QList<Edit> m_pending;
    // The file as last read, with the pending writes applied.
    mutable QList<Line> m_lines;
    mutable bool m_loaded = false;
    mutable FileStamp m_stamp;
    bool m_inMemory = false;
};
