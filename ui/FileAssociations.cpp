/*
 * Makes the program an extra "Open With" choice for a file extension by writing files under the
 * user's data folder. associate() finds the extension's MIME type with typeOf(): first a package
 * this class wrote earlier, then the shared MIME database. If there is none, it writes a MIME
 * package declaring the class's own type, and only after that the desktop entry whose Exec line
 * comes from execLine(). Every file is written whole through writeSmallFile(). Each public call
 * returns an empty string on success, or a message for the user. refreshDesktop() only asks the
 * desktop's tools to re-read the folders, and it does not wait for them.
 */
#include "ui/FileAssociations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The class's own type name, for example "md" → "application/x-mdfile". associate() writes it into
// the package, and typeOf() returns it once that package exists, so both must build it the same
// way.
QString ownType(const QString &extension)
{
    return QStringLiteral("application/x-") + extension + QStringLiteral("file");
}

// Desktop entries quote an argument with reserved characters and escape
// four characters inside the quotes; the file format then doubles every
// backslash once more, and a literal "%" is "%%".
QString quotedForExec(const QString &path)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // The whole path is scanned first, because whether any character needs escaping depends on
    // whether the path gets quoted at all.
    bool needsQuotes = false;
    for (const QChar c : path)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString escaped;
    for (const QChar c : path) {
        if (needsQuotes &&
            (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    // This doubling runs after the in-quote escaping, so it doubles those added backslashes too.
    // For example, "/a b\c" becomes "/a b\\c" in the first pass and "/a b\\\\c" here, then gets
    // quoted. "/opt/100%" has no reserved character, so it stays unquoted and only becomes
    // "/opt/100%%".
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return needsQuotes ? QLatin1Char('"') + escaped + QLatin1Char('"') : escaped;
}

// Creates the parent folder first. QSaveFile writes to a temporary file and replaces the target
// only on commit(), so a failed or short write leaves any earlier file as it was. Returns an empty
// string on success.
QString writeSmallFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("Не удалось создать папку ") + QFileInfo(path).absolutePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Не удалось записать файл ") + path + QStringLiteral(": ") + file.errorString();
    return {};
}

} // namespace

// cleanPath drops a trailing slash, so the paths built by appending "/applications" or "/mime"
// contain no doubled separator.
FileAssociations::FileAssociations(QString dataHome, QString executable)
    : m_dataHome(QDir::cleanPath(dataHome)), m_executable(std::move(executable))
{
}

QString FileAssociations::userDataHome()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value is invalid by the base-directory rules and is ignored.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        return QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome;
}

QString FileAssociations::entryPath(const QString &extension) const
{
    // There is one entry file per extension, named from the extension alone, so disassociate() can
    // find it again without reading any file.
    return m_dataHome + QStringLiteral("/applications/lettrix-open-") + extension + QStringLiteral(".desktop");
}

QString FileAssociations::packagePath(const QString &extension) const
{
    return m_dataHome + QStringLiteral("/mime/packages/lettrix-") + extension + QStringLiteral(".xml");
}

QString FileAssociations::typeOf(const QString &extension) const
{
    // A package of ours from an earlier run is the type even before the
    // desktop's database has picked it up.
    if (QFileInfo::exists(packagePath(extension)))
        return ownType(extension);
    // The database matches names by glob, so a dummy name "x.<ext>" is probed. The default type is
    // what any unknown name gets, so it is skipped. Returning empty means the extension has no
    // type of its own.
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(QStringLiteral("x.") + extension);
    for (const QMimeType &type : types) {
        if (type.isValid() && !type.isDefault())
            return type.name();
    }
    return {};
}

QString FileAssociations::execLine() const
{
    // The "%f" field code passes a single file; for example "/usr/bin/app" gives "/usr/bin/app
    // %f".
    return quotedForExec(m_executable) + QStringLiteral(" %f");
}

QString FileAssociations::associate(const QString &extension, const QString &verb) const
{
    QString type = typeOf(extension);
    // Only an extension without any type gets a package. When a known type exists, such as
    // "text/plain" for "txt", that type is used and no MIME file is written.
    if (type.isEmpty()) {
        type = ownType(extension);
        const QByteArray package = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                   "  <mime-type type=\"" +
                                   type.toUtf8() +
                                   "\">\n"
                                   "    <comment>" +
                                   extension.toUpper().toUtf8() +
                                   " file</comment>\n"
                                   "    <glob pattern=\"*." +
                                   extension.toUtf8() +
                                   "\"/>\n"
                                   "  </mime-type>\n"
                                   "</mime-info>\n";
        // If the package cannot be written, no entry is written either, and that error is
        // returned.
        if (const QString error = writeSmallFile(packagePath(extension), package); !error.isEmpty())
            return error;
    }
    // NoDisplay keeps the entry out of the application menus, while MimeType still offers it among
    // the programs that open the type. Name is the verb the user sees.
    const QByteArray entry = "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=" +
                             verb.toUtf8() +
                             "\n"
                             "Exec=" +
                             execLine().toUtf8() +
                             "\n"
                             "Icon=lettrix\n"
                             "MimeType=" +
                             type.toUtf8() +
                             ";\n"
                             "NoDisplay=true\n"
                             "Terminal=false\n";
    // Overwrites any earlier entry for the same extension, so calling this again with a new verb
    // just renames the choice.
    return writeSmallFile(entryPath(extension), entry);
}

QString FileAssociations::disassociate(const QString &extension) const
{
    const QString path = entryPath(extension);
    // A missing entry counts as success, so removing a choice twice is not an error.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return QStringLiteral("Не удалось удалить файл ") + path;
    return {};
}

void FileAssociations::refreshDesktop() const
{
    // Each tool runs only when it is found on the PATH and its folder exists. It is started
    // detached, so its outcome is neither awaited nor reported.
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mime.isEmpty() && QFileInfo::exists(m_dataHome + QStringLiteral("/mime/packages")))
        QProcess::startDetached(mime, {m_dataHome + QStringLiteral("/mime")});
    const QString desktop = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktop.isEmpty() && QFileInfo::exists(m_dataHome + QStringLiteral("/applications")))
        QProcess::startDetached(desktop, {m_dataHome + QStringLiteral("/applications")});
}
