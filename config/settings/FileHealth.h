#pragma once

#include <QColor>
#include <QList>
#include <QString>

class ProgramFolder;

// "Работоспособность файлов:": whether the files the program expects beside
// it are there. Each group is found only when every one of its files is.
struct FileHealthLine
{
    QString text;
    bool found = false;

    // Green when found, red when not.
    QColor color() const;
};

struct FileHealthReport
{
    // Autotext, clipboard cells, quick hints, logs, backup, sounds: in the
    // order the page shows them.
    QList<FileHealthLine> groups;
    FileHealthLine summary;
};

FileHealthReport checkFileHealth(const ProgramFolder &folder);
