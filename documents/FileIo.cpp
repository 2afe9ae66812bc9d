/*
 * Reads, writes and appends whole files, and turns every failure into a message fit to show: the
 * action, the quoted path and a reason sentence. readWholeFile refuses folders, unopenable files
 * and files over the size limit before reading. writeWholeFile refuses an existing file with no
 * write bit, then leaves the write to writeFileAtomically. appendToFile only adds to a file that
 * already exists. errno is reset before each system call, so a stale value is never reported; when
 * Qt fails without setting it, a fixed code takes its place.
 */
#include "documents/FileIo.h"

#include "config/AtomicFile.h"
#include "ui/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

QString quoted(const QString &path)
{
    return QStringLiteral("\"") + path + QStringLiteral("\"");
}

} // namespace

FileResult readWholeFile(const QString &path, QByteArray &bytes, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return FileResult::failure(QStringLiteral("Не удалось открыть файл ") + quoted(path) +
                                   QStringLiteral(":\rЭто папка, а не файл."));
    QFile file(path);
    // The reason in Russian: Qt's own text is English under C or POSIX.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(QStringLiteral("Не удалось открыть файл ") + quoted(path) + QStringLiteral(":\r") +
                                   systemErrorSentence(errno ? errno : ENOENT));
    // Checked before reading so that an oversized file is never loaded. The sizes use integer
    // division: a 100.7 MB file against the 64 MB limit reports 100 and 64.
    if (file.size() > maxBytes)
        return FileResult::failure(
            QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" слишком велик для редактора: ") +
            QString::number(file.size() / (1024 * 1024)) + QStringLiteral(" МБ.\rНаибольший размер документа: ") +
            QString::number(maxBytes / (1024 * 1024)) + QStringLiteral(" МБ."));
    errno = 0;
    bytes = file.readAll();
    // readAll gives no failure of its own, so the device's error state decides whether the bytes
    // are whole.
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(QStringLiteral("Не удалось прочитать файл ") + quoted(path) + QStringLiteral(":\r") +
                                   systemErrorSentence(errno ? errno : EIO));
    return {};
}

FileResult writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // The bytes are handed to the sink in a single call, so both overloads share one write path.
    return writeWholeFile(path, [&bytes](const ByteSink &put) { put(bytes); });
}

FileResult writeWholeFile(const QString &path, const std::function<void(const ByteSink &)> &produce)
{
    // The new file is renamed over the old one, which the folder's rights
    // allow even when the file itself may not be written: a file nobody may
    // write is the user's protection and is never replaced.
    const QFileInfo target(path);
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Applies only to an existing regular file; a path that does not exist yet goes straight to
    // the atomic write.
    if (target.isFile() && !(target.permissions() & anyWrite))
        return FileResult::failure(QStringLiteral("Не удалось записать файл ") + quoted(path) +
                                   QStringLiteral(":\rФайл доступен только для чтения."));
    const QString error = writeFileAtomically(path, produce);
    // writeFileAtomically reports success as an empty message.
    if (error.isEmpty())
        return {};
    return FileResult::failure(QStringLiteral("Не удалось записать файл ") + quoted(path) + QStringLiteral(":\r") +
                               error);
}

FileResult appendToFile(const QString &path, const QByteArray &bytes)
{
    const auto failure = [&path](int error) {
        return FileResult::failure(QStringLiteral("Не удалось дописать файл ") + quoted(path) + QStringLiteral(":\r") +
                                   systemErrorSentence(error));
    };
    if (QFileInfo(path).isDir())
        return failure(EISDIR);
    QFile file(path);
    errno = 0;
    // Checked before opening because WriteOnly with Append would create a missing file.
    if (!QFileInfo::exists(path))
        return failure(ENOENT);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return failure(errno ? errno : EACCES);
    errno = 0;
    // A short write or a failed flush both count as failure, with EIO when errno gives no reason.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failure(errno ? errno : EIO);
    return {};
}
