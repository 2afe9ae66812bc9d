#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file so that it is either the old file or the new one, never
// half of either: the bytes go to a temporary file beside the target, are
// flushed to the disk and only then renamed over it. Every short write and
// failing call is caught (Qt's buffered writes can report a partial write as
// success when the disk fills up). Returns an empty string on success, else
// the reason for the failure.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);
