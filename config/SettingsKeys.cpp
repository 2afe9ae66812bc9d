/*
 * Builds the numbered key declarations: each name is a fixed prefix plus a number, and the
 * tool-bar band defaults come from a table of four design widths.
 */
#include "config/SettingsKeys.h"

#include <array>

namespace Keys {

namespace {

QString numbered(const char *name, int k)
{
    return QLatin1String(name) + QString::number(k);
}

// Default widths of the four bands; each tool bar fills its band but for the
// band's grip.
constexpr std::array<int, 4> kDesignBandWidths = {150, 250, 200, 200};

int designBandWidth(int k)
{
    // Indices outside 0..3 give width 0 rather than reading past the table.
    return k >= 0 && k < int(kDesignBandWidths.size()) ? kDesignBandWidths[k] : 0;
}

QString band(int k, const char *suffix)
{
    return numbered("Bands", k) + QLatin1String(suffix);
}

} // namespace

QString toolBarButtonsSection(int bar)
{
    return QStringLiteral("Tool Bar №") + QString::number(bar);
}

namespace Form {
Text autoText(int k)
{
    // The third value is the menu's default, the fourth the settings window's pageDef.
    return {FormSection, numbered("AutoText", k), QStringLiteral("Создайте в настройках"),
            QStringLiteral("Короткое имя...")};
}
Text play(int k)
{
    return {FormSection, numbered("Play", k), QStringLiteral("Настроить...")};
}
Bool log(int k)
{
    return {FormSection, numbered("Log", k), false};
}
} // namespace Form

namespace File {
Text reopen(int k)
{
    return {FileSection, numbered("Reopen", k)};
}
} // namespace File

Shortcut hot(int number)
{
    return {HotSection, numbered("Hot", number)};
}

namespace ToolBar {
Integer bandWidth(int k)
{
    return {ToolBarSection, numbered("Bands", k), designBandWidth(k)};
}
Integer barTop(int k)
{
    return {ToolBarSection, band(k, "Top"), 2};
}
Integer barLeft(int k)
{
    return {ToolBarSection, band(k, "Left"), 9};
}
Integer barWidth(int k)
{
    // The bar fills its band but for 11 pixels of grip: band 1 is 250 wide, so Bands1Width
    // defaults to 239.
    return {ToolBarSection, band(k, "Width"), designBandWidth(k) - 11};
}
Integer barHeight(int k)
{
    return {ToolBarSection, band(k, "Height"), 25};
}
} // namespace ToolBar

Bool toolBarButton(int bar, int k)
{
    // Only button 27 of bar 4 defaults to hidden in the main window; the settings window's pageDef
    // is false for every button.
    const bool updateButton = bar == 4 && k == 27;
    return {toolBarButtonsSection(bar), numbered("Button", k), !updateButton, false};
}

Text bufferCellDate(int k)
{
    return {BuferSection, numbered("Date", k)};
}

} // namespace Keys
