/*
 * Finds the password file under the XDG config home and creates its folder and file owner-only.
 */
#include "config/PasswordFile.h"

#include "config/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PasswordFile {

QString path()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is invalid by the base-directory rules and is ignored.
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/lettrix/win.dll");
}

QString prepare(const QString &filePath)
{
    const QFileInfo file(filePath);
    const QString folder = file.absolutePath();
    if (!QFileInfo::exists(folder)) {
        // Parents get default rights; only the last folder gets 0700, and EEXIST from one made
        // meanwhile counts as success.
        if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
            return describeWriteError(errno, filePath);
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return describeWriteError(errno, filePath);
    }
    // O_EXCL never opens an existing file, so its rights stay as they are and EEXIST means
    // success; the empty file is closed at once.
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? QString() : describeWriteError(errno, filePath);
    ::close(fd);
    return {};
}

} // namespace PasswordFile
