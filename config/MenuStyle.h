#pragma once

#include "ui/MenuRenderer.h"

#include <QPalette>
#include <QString>

// A menu style as the program keeps, copies and stores it: the nine colours
// in the stored encoding (0x00BBGGRR, or a system colour), the two drawing
// flags, and the two switches that travel with it between windows.
struct MenuStyle
{
    // System colours: the desktop's own look until a style is applied.
    static constexpr int SystemMenu = int(0xFF000004);
    static constexpr int SystemMenuBar = int(0xFF00001E);
    static constexpr int SystemHighlight = int(0xFF00000D);
    static constexpr int SystemHighlightText = int(0xFF00000E);
    static constexpr int SystemGrayText = int(0xFF000011);
    static constexpr int SystemButtonFace = int(0xFF00000F);
    static constexpr int SystemButtonShadow = int(0xFF000010);
    static constexpr int SystemMenuText = int(0xFF000007);
    static constexpr int White = 16777215;

    bool gradient = false;
    bool flatMenu = false;
    bool active = true;
    bool useSystemColors = false;
    int checkedColor = SystemMenuText;
    int color = SystemMenu;
    int disabledColor = SystemGrayText;
    int iconBackColor = SystemButtonFace;
    int menuBarColor = SystemMenuBar;
    int selectBorderColor = SystemHighlight;
    int selectColor = SystemHighlight;
    int selectFontColor = SystemHighlightText;
    int separatorColor = SystemButtonShadow;

    bool operator==(const MenuStyle &) const = default;
};

// The free-form texts of a style file's [Info].
struct StyleInfo
{
    QString name;
    QString version;
    QString author;
    QString date;
    QString password; // "Code": the open password, in plain text
    QString about;

    bool operator==(const StyleInfo &) const = default;
};

// What the renderer draws for a style on this desktop: system colours take
// their palette roles, and "use system colours" puts the palette in place of
// all nine.
MenuLook menuLookOf(const MenuStyle &style, const QPalette &palette);
