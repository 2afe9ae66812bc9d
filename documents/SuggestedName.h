#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The "Принцип MS Word'а" file name proposed in Save As: the start of the
// document's first words, cleaned of the characters a file name cannot hold.
QString suggestedFileName(const QStringList &lines);

// The moment as the quick saves begin their file names:
// "dd.mm.yyyy - hh.mm.ss", two digits each but the year's four.
QString quickSaveStamp(const QDateTime &moment);

// Lines as one comma-separated text: a line holding a blank, a control
// character, a comma or a double quote is quoted, inner quotes doubled.
QString commaText(const QStringList &lines);
