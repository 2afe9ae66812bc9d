#pragma once

#include <QString>

// Small rules of the settings window that need no widgets.
namespace SettingsRules {

// The word after the tray-balloon time: "секунду...", "секунды..." or
// "секунд...", agreeing with the number as Russian grammar wants.
QString secondsWord(int seconds);

// The transparency slider runs 55..255 (255 opaque); the label counts the
// other way: 127 − slider div 2, so 255 shows 0 % and 55 shows 100 %.
int transparencyPercent(int slider);
QString transparencyLabel(int slider);

// Paragraph indents as the settings store them: "Red" is where the first
// line starts, "LeftA" where the other lines start, "Right" the right
// indent, all in pixels. `left` is the other lines' offset from the first
// line, as the rich-text control counts it.
struct ParagraphIndents
{
    int first = 0;
    int left = 0;
    int right = 0;

    bool operator==(const ParagraphIndents &) const = default;
};
ParagraphIndents paragraphIndents(bool use, int red, int leftA, int right);

// A digits-only field's number; an empty field counts as 0 and a value
// beyond what an int holds is clamped rather than wrapped.
int digitsValue(const QString &text);

// The folder as it is stored and handed to the commands that write into it:
// always with a trailing "/", so that a file name can follow directly. An
// empty field would send files to the working or the root folder; it falls
// back to `defaultFolder` instead.
QString storedFolder(const QString &typed, const QString &defaultFolder);

// What each "Отображение программы:" choice does at once.
enum class TrayPlace { Both = 1, TaskBarOnly = 2, TrayOnly = 3 };
struct TrayPlaceEffect
{
    bool trayIcon;
    bool taskBarButton;
    // "При закрытии сворачивать в трей" makes no sense without an icon.
    bool closeToTrayAllowed;
};
TrayPlaceEffect trayPlaceEffect(TrayPlace place);

} // namespace SettingsRules
