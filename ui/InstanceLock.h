#pragma once

#include <QString>

// The system-wide "first copy" signal: the first process to ask gets it and
// keeps it until it ends; later processes are refused.
class InstanceLock
{
public:
    virtual ~InstanceLock() = default;
    virtual bool tryAcquire(const QString &name) = 0;
};
