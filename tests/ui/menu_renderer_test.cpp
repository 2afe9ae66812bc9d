/*
 * Checks that MenuRenderer, set as the style of a menu, draws each window's menus in the MenuLook
 * registered for that window and falls back to a default look otherwise. It also checks that
 * menuLookOf builds a look from a MenuStyle and a palette, and that applying two styles in the
 * settings window changes the main window's menus. The checks compare pictures pixel by pixel:
 * drawnMenu grabs an off-screen menu with a fixed set of items, and openFileMenu composes the
 * window with its opened menu.
 */
#include "config/MenuStyle.h"
#include "config/settings/SettingsWindow.h"
#include "support/ProgramFixture.h"
#include "ui/MenuRenderer.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace {

// Sets the menu body and the picture strip from the arguments and fixes every other colour; active
// is true so the renderer draws the look rather than leaving it to the desktop.
MenuLook plainLook(const QColor &menu, const QColor &strip)
{
    MenuLook look;
    look.active = true;
    look.color = menu;
    look.iconBack = strip;
    look.menuBar = menu;
    look.checked = Qt::black;
    look.disabled = Qt::gray;
    look.selectBorder = Qt::blue;
    look.select = Qt::cyan;
    look.selectFont = Qt::black;
    look.separator = Qt::darkGray;
    look.text = Qt::black;
    return look;
}

// A menu drawn by `renderer` as the window `owner`'s.
QImage drawnMenu(MenuRenderer &renderer, QWidget &owner)
{
    // Parenting the menu to owner is what lets the renderer pick owner's look; the menu is
    // destroyed on return.
    QMenu menu(&owner);
    menu.setStyle(&renderer);
    menu.addAction(QStringLiteral("Пример"));
    menu.addSeparator();
    QAction *checked = menu.addAction(QStringLiteral("Пример"));
    checked->setCheckable(true);
    checked->setChecked(true);
    menu.addAction(QStringLiteral("Пример"))->setEnabled(false);
    // Polishing and resizing before the grab make the picture show the final layout and size.
    menu.ensurePolished();
    menu.adjustSize();
    return menu.grab().toImage();
}

} // namespace

TEST(MenuRenderer, EachWindowsMenusTakeItsOwnLook)
{
    MenuRenderer renderer;
    QWidget first;
    QWidget second;
    // Two contrasting looks, so any mix-up between windows changes the pixels.
    renderer.setLook(&first, plainLook(QColor(250, 240, 200), QColor(200, 60, 60)));
    renderer.setLook(&second, plainLook(QColor(30, 30, 30), QColor(60, 60, 200)));
    const QImage a = drawnMenu(renderer, first);
    const QImage b = drawnMenu(renderer, second);
    ASSERT_FALSE(a.isNull());
    EXPECT_NE(a, b);
    // The picture column and the body of an item, in the look's colours.
    const int y = 8;
    // Row 8 falls within the first item; x 6 lies in the picture column and width minus 8 in the
    // item body, so these read the strip and body colours.
    EXPECT_EQ(QColor(a.pixel(6, y)), QColor(200, 60, 60));
    EXPECT_EQ(QColor(a.pixel(a.width() - 8, y)), QColor(250, 240, 200));
    EXPECT_EQ(QColor(b.pixel(b.width() - 8, y)), QColor(30, 30, 30));

    // A window without a look of its own takes the default; an inactive
    // look leaves the menus to the desktop.
    QWidget other;
    // lookFor returns a reference, so identity with defaultLook shows no look was stored for
    // other.
    EXPECT_EQ(&renderer.lookFor(&other), &renderer.defaultLook());
    // The default look differs from first's, and its picture column is not first's strip colour.
    EXPECT_NE(drawnMenu(renderer, other), a);
    EXPECT_NE(QColor(drawnMenu(renderer, other).pixel(6, y)), QColor(200, 60, 60));
}

TEST(MenuStyleLook, SystemColoursComeFromThePaletteAndTextStaysReadable)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    palette.setColor(QPalette::Highlight, QColor(4, 5, 6));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    MenuStyle style;
    style.color = 0x2B2B2B;
    // The menu bar and selection come from the palette, the body from style.color read as
    // 0xRRGGBB: 0x2B2B2B gives (43, 43, 43).
    const MenuLook look = menuLookOf(style, palette);
    EXPECT_EQ(look.menuBar, QColor(1, 2, 3)); // the system menu-bar colour
    EXPECT_EQ(look.select, QColor(4, 5, 6));
    EXPECT_EQ(look.color, QColor(0x2B, 0x2B, 0x2B));
    // WindowText is black, yet on the dark body the text comes out light.
    EXPECT_GT(look.text.lightness(), 200); // black text would vanish on a dark menu

    style.useSystemColors = true;
    // With useSystemColors the body takes the palette's Button colour instead of style.color.
    EXPECT_EQ(menuLookOf(style, palette).color, palette.color(QPalette::Button));
}

// Starts the whole program to compare pictures of its first menu under two styles picked in the
// settings window.
class MenuScreenshots : public ProgramFixture
{
protected:
    // The main window with its "Файл" menu open, as one picture.
    QImage openFileMenu()
    {
        main().show();
        QMenuBar *bar = main().menuBar();
        // Takes the first menu-bar entry as the file menu; making its third item active highlights
        // a row, so the selection colour shows too.
        QAction *file = bar->actions().constFirst();
        bar->setActiveAction(file);
        QMenu *menu = file->menu();
        menu->setActiveAction(menu->actions().value(2));
        // Lets the menu lay itself out and paint before anything is grabbed.
        QCoreApplication::processEvents();
        QImage shot = main().grab().toImage();
        QPainter painter(&shot);
        // The window's grab does not include the popup, so the menu's own picture is painted below
        // its menu-bar entry, mapped into window coordinates.
        const QPoint at = bar->mapTo(&main(), bar->actionGeometry(file).bottomLeft());
        painter.drawImage(at, menu->grab().toImage());
        painter.end();
        // Closing the menu lets the next picture start from a closed menu.
        menu->hide();
        return shot;
    }
    void applyStyle(int row)
    {
        // Picks a style by its row in the list and applies it through the Apply button.
        SettingsWindow &settings = *program->forms().settings;
        settings.findChild<QListWidget *>(QStringLiteral("StyleList"))->setCurrentRow(row);
        settings.findChild<QPushButton *>(QStringLiteral("StyleApply"))->click();
    }
};

TEST_F(MenuScreenshots, TwoStylesLookDifferent)
{
    ASSERT_TRUE(startProgram());
    applyStyle(0); // Classic.lxs
    const QImage classic = openFileMenu();
    applyStyle(1); // Dark.lxs
    const QImage dark = openFileMenu();
    EXPECT_NE(classic, dark);
    // Set LETTRIX_SCREENSHOT_DIR to keep the pictures (docs/ holds them).
    const QString keep = qEnvironmentVariable("LETTRIX_SCREENSHOT_DIR");
    // Saving only happens when the variable is set; otherwise the pictures are discarded.
    if (!keep.isEmpty()) {
        classic.save(keep + QStringLiteral("/menu-classic.png"));
        dark.save(keep + QStringLiteral("/menu-dark.png"));
    }
    closeAndExit();
}
