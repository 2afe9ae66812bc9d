#include "config/AtomicFile.h"

#include "ui/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user reads it: the reason in Russian, without the name of the call.
QString systemError(const char *)
{
    return systemErrorText(errno);
}

} // namespace

QString writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("это папка, а не файл");
    // Keep the rights of the file being replaced; a new file gets the usual ones.
    mode_t mode = 0644;
    struct stat st{};
    const QByteArray nativePath = QFile::encodeName(target.absoluteFilePath());
    if (::stat(nativePath.constData(), &st) == 0)
        mode = st.st_mode & 07777;

    QByteArray temp = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                        + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return systemError("mkstemp");
    auto fail = [&](const char *what) {
        const QString reason = systemError(what);
        ::close(fd);
        ::unlink(temp.constData());
        return reason;
    };
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return fail("write");
        }
        data += n;
        left -= n;
    }
    if (::fchmod(fd, mode) != 0)
        return fail("fchmod");
    if (::fsync(fd) != 0)
        return fail("fsync");
    if (::close(fd) != 0) {
        const QString reason = systemError("close");
        ::unlink(temp.constData());
        return reason;
    }
    if (::rename(temp.constData(), nativePath.constData()) != 0) {
        const QString reason = systemError("rename");
        ::unlink(temp.constData());
        return reason;
    }
    // The rename itself must reach the disk too.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}
