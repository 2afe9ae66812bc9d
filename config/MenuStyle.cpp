/*
 * Resolves a stored menu style into the renderer's look: each colour code goes through the desktop
 * palette, and plain item text is chosen for contrast.
 */
#include "config/MenuStyle.h"

#include "config/WinColor.h"

MenuLook menuLookOf(const MenuStyle &style, const QPalette &palette)
{
    // A default style holds only system colour codes, so useSystemColors takes every colour from
    // the palette; the flags stay the style's.
    const MenuStyle system;
    const MenuStyle &colours = style.useSystemColors ? system : style;
    auto colour = [&palette](int code) { return WinColor::toQColor(code, palette); };
    MenuLook look;
    look.active = style.active;
    look.gradient = style.gradient;
    look.flat = style.flatMenu;
    look.checked = colour(colours.checkedColor);
    look.color = colour(colours.color);
    look.disabled = colour(colours.disabledColor);
    look.iconBack = colour(colours.iconBackColor);
    look.menuBar = colour(colours.menuBarColor);
    look.selectBorder = colour(colours.selectBorderColor);
    look.select = colour(colours.selectColor);
    look.selectFont = colour(colours.selectFontColor);
    look.separator = colour(colours.separatorColor);
    // The style names no colour for plain items: the desktop's text, unless
    // it would vanish on the style's menu colour.
    const QColor text = palette.color(QPalette::WindowText);
    // Light text of lightness 220 on a menu of 230 differs by only 10, so near-black is used.
    if (qAbs(text.lightness() - look.color.lightness()) >= 110)
        look.text = text;
    else
        look.text = look.color.lightness() < 128 ? QColor(0xF0, 0xF0, 0xF0) : QColor(0x10, 0x10, 0x10);
    return look;
}
