/*
 * Helpers for the settings window that need no widgets: Russian word agreement, transparency
 * label, indent conversion, digit parsing, folder normalizing and tray-place effects.
 */
#include "config/settings/SettingsRules.h"

#include "config/ProgramFolder.h"

#include <climits>

namespace SettingsRules {

QString secondsWord(int seconds)
{
    // For 112, lastTwo is 12, giving "секунд..."; for 21, last is 1, giving "секунду..."; for 23,
    // giving "секунды...".
    const int lastTwo = seconds % 100;
    const int last = seconds % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return QStringLiteral("секунд...");
    if (last == 1)
        return QStringLiteral("секунду...");
    if (last >= 2 && last <= 4)
        return QStringLiteral("секунды...");
    return QStringLiteral("секунд...");
}

int transparencyPercent(int slider)
{
    // Integer division: 255 → 127−127 = 0, 55 → 127−27 = 100, 100 → 127−50 = 77.
    return 127 - slider / 2;
}

QString transparencyLabel(int slider)
{
    // The third letter of "соcтавляет" is the Latin c: the program has always
    // shown it so.
    return QStringLiteral("Прозрачность со") + QLatin1Char('c') + QStringLiteral("тавляет: ") +
           QString::number(transparencyPercent(slider)) + QLatin1Char('%');
}

ParagraphIndents paragraphIndents(bool use, int red, int leftA, int right)
{
    if (!use)
        return {};
    // For example red 20 and leftA 50 give first 20 and left 30.
    return {red, leftA - red, right};
}

int digitsValue(const QString &text)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            continue;
        value = value * 10 + c.digitValue();
        // The check runs after every digit, so value stays at most INT_MAX before the next ×10+9,
        // well within qint64.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return int(value);
}

QString storedFolder(const QString &typed, const QString &defaultFolder)
{
    // A whitespace-only field falls back to the default; a non-empty one keeps its surrounding
    // spaces.
    return withTrailingSlash(typed.trimmed().isEmpty() ? defaultFolder : typed);
}

TrayPlaceEffect trayPlaceEffect(TrayPlace place)
{
    switch (place) {
    case TrayPlace::TaskBarOnly:
        return {false, true, false};
    case TrayPlace::TrayOnly:
        return {true, false, true};
    case TrayPlace::Both:
        break;
    }
    // Both, and any value outside the enum, reach this point.
    return {true, true, true};
}

} // namespace SettingsRules
