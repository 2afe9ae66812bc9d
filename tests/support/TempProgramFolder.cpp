/*
 * Gives each test its own copy of the program folder and reads files from it. The constructor
 * copies the template tree named at build time. read and write take paths relative to the root,
 * and settingsText and logEntries decode file bytes with TextCodec::fromCp1251.
 */
#include "support/TempProgramFolder.h"

#include "config/TextCodec.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TempProgramFolder::TempProgramFolder()
{
    const QString source = QStringLiteral(LETTRIX_PROGRAM_TEMPLATE);
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(source).relativeFilePath(file);
        // A ".gitkeep" file only has its directory created, so empty folders exist without the
        // placeholder.
        if (relative.endsWith(QStringLiteral(".gitkeep"))) {
            QDir().mkpath(QFileInfo(path(relative)).absolutePath());
            continue;
        }
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        EXPECT_TRUE(QFile::copy(file, path(relative))) << relative.toStdString();
        // Owner read and write are set on each copy so that tests can overwrite it even if the
        // template file was read-only.
        QFile::setPermissions(path(relative), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

QByteArray TempProgramFolder::read(const QString &relative) const
{
    QFile file(path(relative));
    // A file that is missing or cannot be read gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    // On failure the ASSERT fails the test and returns from write before anything is written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString TempProgramFolder::settingsText() const
{
    return TextCodec::fromCp1251(read(QStringLiteral("Settings.ini")));
}

QStringList TempProgramFolder::logEntries(const QString &relative) const
{
    QStringList entries;
    const QString text = TextCodec::fromCp1251(read(relative));
    // Lines split on CR LF with empty ones skipped; each entry keeps only the text after the first
    // " - ", so "stamp - Открыт файл: x" gives "Открыт файл: x", and a line without one is kept
    // whole.
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype dash = line.indexOf(QStringLiteral(" - "));
        entries << (dash >= 0 ? line.mid(dash + 3) : line);
    }
    return entries;
}
