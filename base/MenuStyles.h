#pragma once

#include "config/MenuStyle.h"

#include <QList>
#include <QPointer>

#include <functional>

class MenuRenderer;
class QWidget;

// The program's menu styles: the current one, which the main window's menus
// (and every menu without a window of its own) are drawn with, and the copy
// each other window took over when it was last shown. The renderer is put in
// place the first time a style is given.
class MenuStyles
{
public:
    MenuStyles() = default;
    MenuStyles(const MenuStyles &) = delete;
    MenuStyles &operator=(const MenuStyles &) = delete;
    ~MenuStyles();

    const MenuStyle &current() const { return m_current; }
    void setCurrent(const MenuStyle &style);
    // Back to the desktop's own colours, as on a first start.
    void reset() { setCurrent(MenuStyle{}); }

    // `window` takes over the current style now and keeps that copy until
    // it takes it again.
    void follow(QWidget *window);
    // Every window that took over the style takes the current one again.
    void refreshFollowers();
    // A window with a style of its own (the style editor's preview).
    void setWindowStyle(QWidget *window, const MenuStyle &style);
    // The style `window`'s menus are drawn with now.
    MenuStyle styleOf(const QWidget *window) const;

    MenuRenderer *renderer();

    // Style files were written: whoever lists them (the settings window's
    // menu-style page) lists them again and re-applies its selected style.
    std::function<void()> styleFilesChanged;

private:
    struct Copy
    {
        QPointer<QWidget> window;
        MenuStyle style;
    };
    Copy *copyOf(const QWidget *window);
    const Copy *copyOf(const QWidget *window) const;

    MenuStyle m_current;
    QPointer<MenuRenderer> m_renderer;
    QList<Copy> m_copies;
    QList<QPointer<QWidget>> m_followers;
};
