#pragma once

#include "ui/SystemInfo.h"

#include <QString>
#include <QStringList>

// What the system-information window shows, made from the system's figures.
struct SystemSummary
{
    // "Всего физической:" .. "Загруженность:", in that order: sizes in KB
    // ("2097152 KB"), the load in percent ("50 %").
    QStringList memoryLines;
    // The progress bar: total physical memory in KB, and the used part.
    int barMaximum = 0;
    int barValue = 0;
    QString user;
    // "%d.%d (%d.%s)"; empty when the version could not be read.
    QString os;

    static SystemSummary of(const MemoryStatus &memory, const OsVersion &version, const QString &user);
    static QStringList captions();
};
