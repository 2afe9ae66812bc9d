/*
 * Helpers for clipboard snapshots: names for quick saves and for typed names, and an RTF write
 * that reports a failure through the dialogs and returns false.
 */
#include "editing/ClipboardSnapshot.h"

#include "documents/FileIo.h"
#include "documents/SuggestedName.h"
#include "documents/rtf/RtfWriter.h"
#include "ui/Dialogs.h"

#include <QTextDocument>

namespace ClipboardSnapshot {

QString quickName(const QDateTime &moment)
{
    return quickSaveStamp(moment) + QStringLiteral(" - Слепок стандартного буфера обмена");
}

QString withExtension(const QString &typed)
{
    return typed + QStringLiteral(".lxd");
}

bool write(Dialogs &dialogs, const QString &path, const QTextDocument &doc)
{
    const FileResult result = writeWholeFile(path, writeRtf(doc));
    if (!result.ok)
        dialogs.notify(MessageKind::Error, result.error);
    return result.ok;
}

} // namespace ClipboardSnapshot
