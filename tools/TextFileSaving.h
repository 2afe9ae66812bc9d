#pragma once

#include "ui/Dialogs.h"

#include <QList>
#include <QString>

#include <optional>

// The save dialogs of the tool windows: four file types, the chosen type's
// extension appended to the name as typed, the text written as plain text.
namespace TextFileSaving {

// "Текстовый файл", "Rich Text Format", "Lettrix File", "Все файлы".
QList<FileFilter> filters();
// ".txt", ".rtf", ".lxd" for types 1..3, always, also when the name already
// ends with it; nothing for "Все файлы".
QString withTypeExtension(const QString &typed, int filterIndex);
// Writes `text` as a plain-text file (Windows-1251 and CR LF, UTF-8 where
// Windows-1251 cannot hold it); a failure is shown with its reason.
bool writeText(Dialogs &dialogs, const QString &path, const QString &text);
// The save dialog with `title` and the proposed `fileName`, then the write.
// The path written, or nothing when the dialog was cancelled, the user
// refused to replace a file, or the write failed.
std::optional<QString> saveTextAs(Dialogs &dialogs, const QString &title, const QString &fileName, const QString &text);

} // namespace TextFileSaving
