#include "base/CommandTable.h"
#include "base/IconTheme.h"

#include <QIcon>

#include <gtest/gtest.h>

// A machine set up by the project's script has the fallback theme, so every
// icon the command table names is found even without a desktop theme.
TEST(IconThemeTest, EveryCommandIconIsFoundInTheFallbackTheme)
{
    const QString before = QIcon::themeName();
    IconTheme::useDesktopThemeOrFallback();
    EXPECT_FALSE(QIcon::themeName().isEmpty());
    EXPECT_NE(QIcon::themeName(), QStringLiteral("hicolor"));
    EXPECT_EQ(QIcon::fallbackThemeName(), QLatin1String(IconTheme::Fallback));
    QIcon::setThemeName(QLatin1String(IconTheme::Fallback));
    QStringList missing;
    for (const CommandTable::Row &row : CommandTable::rows()) {
        if (row.icon && !QIcon::hasThemeIcon(QLatin1String(row.icon)))
            missing << QLatin1String(row.icon);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
    QIcon::setThemeName(before);
}
