#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file so that it is either the old file or the new one, never
// half of either: the bytes go to a temporary file beside the target, are
// flushed to the disk and only then renamed over it. Every short write and
// failing call is caught (Qt's buffered writes can report a partial write as
// success when the disk fills up). A file the user may not write is left
// alone, as a direct write would. Returns an empty string on success, else
// the reason for the failure: a Russian sentence for the user, to follow
// the caller's "could not write the file" line.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

// The reason shown for a failed write of `path` with the system's error
// number `error`.
QString describeWriteError(int error, const QString &path);
