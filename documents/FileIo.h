#pragma once

#include "config/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Whole-file reads and writes with a message fit to show the user.
struct FileResult
{
    bool ok = true;
    QString error; // empty when ok

    static FileResult failure(QString message) { return {false, std::move(message)}; }
};

// Larger documents would freeze the editor; they are refused with a message.
constexpr qint64 kMaxDocumentBytes = qint64(64) * 1024 * 1024;

FileResult readWholeFile(const QString &path, QByteArray &bytes, qint64 maxBytes = kMaxDocumentBytes);
// Written to a temporary file beside the target and renamed over it: the old
// file stays whole when anything fails, and success means the bytes are on disk.
FileResult writeWholeFile(const QString &path, const QByteArray &bytes);
// The same for a file made piece by piece (see writeFileAtomically).
FileResult writeWholeFile(const QString &path, const std::function<void(const ByteSink &)> &produce);
// Adds `bytes` at the end of an existing file; a missing file is an error
// and is never created.
FileResult appendToFile(const QString &path, const QByteArray &bytes);
