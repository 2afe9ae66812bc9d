#pragma once

#include <QColor>
#include <QHash>
#include <QProxyStyle>

// The colours and switches the renderer draws one window's menus with.
struct MenuLook
{
    bool active = false; // off: the desktop's own menus
    bool gradient = false;
    bool flat = false;
    QColor checked;
    QColor color;
    QColor disabled;
    QColor iconBack;
    QColor menuBar;
    QColor selectBorder;
    QColor select;
    QColor selectFont;
    QColor separator;
    QColor text; // the items' own text, readable on `color`

    bool operator==(const MenuLook &) const = default;
};

// The program's own menu drawing: menu bars, menus and context menus of every
// window, each window with its own look (a menu counts as its owner's: the
// window up its chain of parents). A window without a look of its own, and a
// menu without an owner, take the default look, the program's current style.
// Everything but menus is drawn by the desktop's style underneath.
class MenuRenderer : public QProxyStyle
{
    Q_OBJECT
public:
    MenuRenderer();

    void setDefaultLook(const MenuLook &look);
    const MenuLook &defaultLook() const { return m_default; }
    // `window` keeps `look` until it is given another or is destroyed.
    void setLook(const QWidget *window, const MenuLook &look);
    const MenuLook &lookFor(const QWidget *widget) const;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    const MenuLook *drawingLook(const QWidget *widget) const;
    void drawMenuItem(const MenuLook &look, const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    void drawMenuBarItem(const MenuLook &look, const QStyleOption *option, QPainter *painter,
                         const QWidget *widget) const;
    void fillMenuBar(const MenuLook &look, const QRect &rect, QPainter *painter) const;
    void repaintMenus() const;

    MenuLook m_default;
    QHash<const QWidget *, MenuLook> m_looks;
};
