/*
 * Stores the program root absolute, cleaned and ending in exactly one slash; "/" stays "/".
 */
#include "config/ProgramFolder.h"

#include <QDir>

ProgramFolder::ProgramFolder(const QString &root)
    : m_root(withTrailingSlash(QDir::cleanPath(QDir(root).absolutePath())))
{
}

QString withTrailingSlash(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}
