#pragma once

#include <QDateTime>
#include <QString>

class Dialogs;
class QTextDocument;

// Snapshots ("слепки") of the system clipboard: RTF documents with the
// extension ".lxd".
namespace ClipboardSnapshot {

// "dd.mm.yyyy - hh.mm.ss - Слепок стандартного буфера обмена", the name of a
// quick snapshot without its extension.
QString quickName(const QDateTime &moment);
// The name entered in the save dialog with ".lxd" after it, always, also
// when it already ends so.
QString withExtension(const QString &typed);
// Writes `doc` as RTF; a failure is shown with its reason.
bool write(Dialogs &dialogs, const QString &path, const QTextDocument &doc);

} // namespace ClipboardSnapshot
