#pragma once

#include "documents/LogFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Dialogs;
class TrayService;

// A page's text area as the log editor's logic sees it.
class LogArea
{
public:
    virtual ~LogArea() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual bool isEmpty() const = 0;
    // As LogText::lineCount counts the text.
    virtual int lineCount() const = 0;
    virtual void setHint(const QString &hint) = 0;
};

// What the log editor does with the three logs, their snapshots and their
// switches; the window only maps its buttons here. A log whose switch is off
// is still appended to while the program runs, but the editor empties it when
// it closes and at exit, and puts the snapshot in its place when shown.
class LogKeeper
{
public:
    struct FileLine
    {
        QString text;
        bool found;
    };

    // Shown in the area of a kept log whose file is missing.
    static QString missingFileText();

    LogKeeper(LogFiles files, std::array<LogArea *, 3> areas, Dialogs &dialogs, TrayService &tray);

    const LogSwitches &switches() const { return m_switches; }
    // At creation: a page's buttons work only while its log is kept, and
    // "Очистить все логи..." only while all three are.
    void setSwitches(const LogSwitches &switches);
    bool buttonsEnabled(LogId log) const { return m_switches.isOn(log); }
    bool clearAllEnabled() const { return m_clearAllEnabled; }

    void show();
    void refresh(LogId log);
    void apply(LogId log);
    void clear(LogId log);
    void clearAll();
    void toggle(LogId log, bool on);
    void close();
    // Settings are written by the caller; this empties the logs not kept.
    void exit();

    // The information page.
    QList<FileLine> fileLines() const;
    QStringList lineCounts() const;

private:
    LogArea &area(LogId log) const { return *m_areas[int(log)]; }
    // The snapshot's text when it was what the page loaded.
    std::optional<QString> refreshPage(LogId log);
    void emptyLog(LogId log);
    void showAccessBalloon();
    std::optional<QString> read(const QString &path);
    bool write(const QString &path, const QByteArray &bytes);

    LogFiles m_files;
    std::array<LogArea *, 3> m_areas;
    Dialogs &m_dialogs;
    TrayService &m_tray;
    LogSwitches m_switches;
    bool m_clearAllEnabled = false;
};
