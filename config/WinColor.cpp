#include "config/WinColor.h"

namespace WinColor {

bool isSystemColor(int code)
{
    return (quint32(code) & 0xFF000000u) == 0xFF000000u;
}

namespace {

QPalette::ColorRole roleFor(int index)
{
    switch (index) {
    case 5: // window
        return QPalette::Base;
    case 8: // window text
    case 7: // menu text
        return QPalette::Text;
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlight text
        return QPalette::HighlightedText;
    case 15: // button face
    case 4:  // menu
        return QPalette::Button;
    case 18: // button text
        return QPalette::ButtonText;
    case 16: // button shadow
        return QPalette::Mid;
    case 17: // grey text
        return QPalette::PlaceholderText;
    case 20: // button highlight
        return QPalette::Light;
    case 21: // 3-D dark shadow
        return QPalette::Shadow;
    case 22: // 3-D light
        return QPalette::Midlight;
    case 23: // tooltip text
        return QPalette::ToolTipText;
    case 24: // tooltip background
        return QPalette::ToolTipBase;
    case 26: // hot-tracked item
        return QPalette::Link;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor toQColor(int code, const QPalette &palette)
{
    const quint32 value = quint32(code);
    if (isSystemColor(code))
        return palette.color(roleFor(int(value & 0xFF)));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

int fromRgb(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace WinColor
