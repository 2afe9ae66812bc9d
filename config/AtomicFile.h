#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Writes a whole file so that it is either the old file or the new one, never
// half of either: the bytes go to a temporary file beside the target, are
// flushed to the disk and only then renamed over it. Every short write and
// failing call is caught (Qt's buffered writes can report a partial write as
// success when the disk fills up). A file the user may not write is left
// alone, as a direct write would. Returns an empty string on success, else
// the reason for the failure: a Russian sentence for the user, to follow
// the caller's "could not write the file" line.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

// Takes the next piece of a file being written; false once a write failed,
// after which the producer should stop.
using ByteSink = std::function<bool(QByteArrayView)>;
// The same for a file made piece by piece, so that a large file never has to
// be held whole in memory: `produce` hands each piece in turn to the sink.
QString writeFileAtomically(const QString &path, const std::function<void(const ByteSink &)> &produce);

// The reason shown for a failed write of `path` with the system's error
// number `error`.
QString describeWriteError(int error, const QString &path);
