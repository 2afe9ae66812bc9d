/*
 * Implements the save path shared by the tool windows. saveTextAs shows the save dialog with the
 * four filters and appends the chosen type's extension. It asks before replacing a file that the
 * appended name collides with, then writes the text through writeText, which reports any write
 * error in a dialog.
 */
#include "tools/TextFileSaving.h"

#include "documents/FileIo.h"
#include "documents/PlainText.h"

#include <QFileInfo>

namespace TextFileSaving {

QList<FileFilter> filters()
{
    return {
        {QStringLiteral("Текстовый файл (*.txt)"), QStringLiteral("*.txt")},
        {QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("*.rtf")},
        {QStringLiteral("Lettrix File (*.lxd)"), QStringLiteral("*.lxd")},
        {QStringLiteral("Все файлы (*.*)"), QStringLiteral("*.*")},
    };
}

QString withTypeExtension(const QString &typed, int filterIndex)
{
    static const char *const kExtensions[] = {".txt", ".rtf", ".lxd"};
    // Indices 1..3 pick .txt, .rtf and .lxd; 4 ("Все файлы") or any other index adds nothing, so
    // "notes" with index 2 becomes "notes.rtf".
    if (filterIndex >= 1 && filterIndex <= 3)
        return typed + QLatin1String(kExtensions[filterIndex - 1]);
    return typed;
}

bool writeText(Dialogs &dialogs, const QString &path, const QString &text)
{
    PlainTextEncoding encoding;
    const FileResult written = writeWholeFile(path, encodePlainText(text, encoding));
    if (!written.ok)
        dialogs.notify(MessageKind::Error, written.error);
    return written.ok;
}

std::optional<QString> saveTextAs(Dialogs &dialogs, const QString &title, const QString &fileName, const QString &text)
{
    FileDialogRequest request;
    request.title = title;
    request.filters = filters();
    request.fileName = fileName;
    const FileDialogResult chosen = dialogs.saveFile(request);
    // A cancelled dialog or an empty name returns nothing without touching any file.
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return std::nullopt;
    const QString path = withTypeExtension(chosen.fileName, chosen.filterIndex);
    // The dialog asked only about the name it returned; the appended
    // extension may name another file that exists.
    if (path != chosen.fileName && QFileInfo::exists(path) &&
        dialogs.message(MessageKind::Warning, path + QStringLiteral(" уже существует.\rВы хотите заменить его?"),
                        MessageButtons::YesNo) != MessageAnswer::Yes) {
        return std::nullopt;
    }
    // writeText has already shown the error, so the caller only sees that nothing was returned.
    if (!writeText(dialogs, path, text))
        return std::nullopt;
    return path;
}

} // namespace TextFileSaving
