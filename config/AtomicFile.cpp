/*
 * Writes a file through a temporary file beside it and turns system error numbers into the Russian
 * sentences shown to the user. The byte-array overload hands its bytes as one piece to the
 * producer overload. That overload checks the target, creates the temporary with mkstemp and
 * pushes every piece through raw write calls. It then sets the mode, syncs, closes and renames
 * over the target, and last syncs the folder. A failure before the rename removes the temporary
 * and returns describeWriteError's sentence; success returns an empty string.
 */
#include "config/AtomicFile.h"

#include "ui/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString quoted(const QString &text)
{
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

QString folderOf(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

} // namespace

// Permission and missing-folder errors name the file's folder in quotes with native separators;
// for EACCES on "/home/u/a.ini" the sentence names "/home/u".
QString describeWriteError(int error, const QString &path)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Нет прав доступа: запись в этот файл или в папку ") + quoted(folderOf(path)) +
               QStringLiteral(" запрещена.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Папка ") + quoted(folderOf(path)) + QStringLiteral(" не найдена.");
    default:
        // The rest read the same whatever the file.
        return systemErrorSentence(error);
    }
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    return writeFileAtomically(path, [&bytes](const ByteSink &put) { put(bytes); });
}

QString writeFileAtomically(const QString &path, const std::function<void(const ByteSink &)> &produce)
{
    const QFileInfo target(path);
    // A folder at the path is reported as EISDIR before any temporary file exists.
    if (target.isDir())
        return describeWriteError(EISDIR, path);
    // Keep the rights of the file being replaced; a new file gets the usual ones.
    mode_t mode = 0644;
    struct stat st
    {
    };
    const QByteArray nativePath = QFile::encodeName(target.absoluteFilePath());
    if (::stat(nativePath.constData(), &st) == 0) {
        // Only the permission bits, including setuid, setgid and sticky, are kept; the file-type
        // bits are dropped.
        mode = st.st_mode & 07777;
        // The rename would replace even a file the user may not write.
        if (::access(nativePath.constData(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            return describeWriteError(errno, path);
    }

    // The temporary is hidden by a leading dot and sits in the target's folder, so the rename
    // stays within one file system; mkstemp writes the final name over the six X's, which is why
    // temp is not const.
    QByteArray temp =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return describeWriteError(errno, path);
    // The reason is taken from errno before close and unlink, which may change it.
    auto fail = [&] {
        const QString reason = describeWriteError(errno, path);
        ::close(fd);
        ::unlink(temp.constData());
        return reason;
    };
    int writeError = 0;
    produce([fd, &writeError](QByteArrayView piece) {
        const char *data = piece.data();
        qsizetype left = piece.size();
        // After the first error the loop does not run, so every later piece is ignored and the
        // sink keeps returning false.
        while (left > 0 && !writeError) {
            const ssize_t n = ::write(fd, data, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write that stores zero bytes is taken as a full disk.
                writeError = n == 0 ? ENOSPC : errno;
                break;
            }
            data += n;
            left -= n;
        }
        return !writeError;
    });
    if (writeError) {
        // Restores the saved error so fail reports it and not whatever errno holds now.
        errno = writeError;
        return fail();
    }
    if (::fchmod(fd, mode) != 0)
        return fail();
    if (::fsync(fd) != 0)
        return fail();
    // The descriptor is released even when close fails, so only the temporary is removed here.
    if (::close(fd) != 0) {
        const QString reason = describeWriteError(errno, path);
        ::unlink(temp.constData());
        return reason;
    }
    // On a failed rename the target is untouched and the temporary is removed.
    if (::rename(temp.constData(), nativePath.constData()) != 0) {
        const QString reason = describeWriteError(errno, path);
        ::unlink(temp.constData());
        return reason;
    }
    // The rename itself must reach the disk too.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    // Failing to open or sync the folder is not reported: the file has already been replaced.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}
