#pragma once

#include <QString>
#include <QtGlobal>

// What tells a file from the one seen before without reading it: every
// atomic replace makes a new inode, and the size and the nanosecond time
// catch a file rewritten in place. A missing file has the empty stamp.
struct FileStamp
{
    quint64 inode = 0;
    qint64 size = -1;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;

    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &) const = default;
};
