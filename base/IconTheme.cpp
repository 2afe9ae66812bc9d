#include "base/IconTheme.h"

#include <QDir>
#include <QIcon>
#include <QStandardPaths>

namespace IconTheme {

void useDesktopThemeOrFallback()
{
    // Some platform plugins search only the resources; the themes live in
    // the XDG data folders.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = QDir(data).filePath(QStringLiteral("icons"));
        if (!paths.contains(icons))
            paths << icons;
    }
    QIcon::setThemeSearchPaths(paths);

    const QString fallback = QLatin1String(Fallback);
    const QString desktop = QIcon::themeName();
    if (desktop.isEmpty() || desktop == QLatin1String("hicolor"))
        QIcon::setThemeName(fallback);
    QIcon::setFallbackThemeName(fallback);
}

} // namespace IconTheme
