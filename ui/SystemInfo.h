#pragma once

#include <QString>
#include <QtGlobal>

struct OsVersion
{
    int major = 0;
    int minor = 0;
    int build = 0;
    QString servicePack; // the distribution's name
};

struct MemoryStatus
{
    int loadPercent = 0;
    quint64 totalPhysical = 0;
    quint64 availablePhysical = 0;
    quint64 totalSwap = 0;
    quint64 availableSwap = 0;
    // The address space a process may use, and what this one leaves of it.
    quint64 totalVirtual = 0;
    quint64 availableVirtual = 0;
};

class SystemInfo
{
public:
    virtual ~SystemInfo() = default;
    virtual QString userName() const = 0; // at most 49 characters
    virtual OsVersion osVersion() const = 0;
    virtual MemoryStatus memory() const = 0;
    // Stands in for the other desktop's system folder (the password file).
    virtual QString configFolder() const = 0;
};
