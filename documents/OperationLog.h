#pragma once

#include "config/ProgramFolder.h"

#include <QDateTime>
#include <QString>

#include <functional>

class Dialogs;

// The three operation logs in Temp/: the main log of program events, the log
// of opened files and the log of saved files. One dated line per entry.
class OperationLog
{
public:
    using Clock = std::function<QDateTime()>;

    OperationLog(const ProgramFolder &folder, Dialogs &dialogs, Clock clock = &QDateTime::currentDateTime);

    // "<date> в <time> - <text>" and CR LF, in Windows-1251.
    static QByteArray formatLine(const QDateTime &when, const QString &text);

    // Main log. A missing log file is reported and nothing is written (the
    // file ships with the program; it is never created here).
    void appendLogLine(const QString &text);
    // "Открыт файл: " / "Сохранён файл: " + path. These append without a
    // check first; a failure is shown and returns false so that the calling
    // command stops there.
    bool appendOpenLine(const QString &path);
    bool appendSaveLine(const QString &path);

private:
    bool append(const QString &file, const QString &text);

    ProgramFolder m_folder;
    Dialogs &m_dialogs;
    Clock m_clock;
};
