/*
 * Opens addresses and the help file through the platform's desktop service, telling the user
 * through the platform's dialogs about any failure, so callers only act on the result.
 */
#include "base/DesktopLinks.h"

#include "base/AppContext.h"

#include <QFileInfo>

namespace DesktopLinks {

bool open(AppContext &context, const QUrl &url)
{
    if (context.platform.desktop.openUrl(url))
        return true;
    // A local file is named by its path and anything else by its display form, cut to 200
    // characters in the message.
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
    context.platform.dialogs.notify(
        MessageKind::Error,
        QStringLiteral("Не удалось открыть \"%1\": не найдена программа для него.").arg(shown.left(200)));
    return false;
}

QString helpFilePath(const AppContext &context)
{
    return context.folder.path(QStringLiteral("Help.html"));
}

Help openHelp(AppContext &context)
{
    const QString help = helpFilePath(context);
    // A missing file gets its own warning and never reaches open, so the "no program" error is not
    // shown for it.
    if (!QFileInfo(help).isFile()) {
        context.platform.dialogs.notify(MessageKind::Warning,
                                        QStringLiteral("Справка не найдена! Обратитесь к разработчику!"));
        return Help::Missing;
    }
    return open(context, QUrl::fromLocalFile(help)) ? Help::Opened : Help::NotOpened;
}

} // namespace DesktopLinks
