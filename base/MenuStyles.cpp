/*
 * Keeps the current menu style and a per-window copy, and pushes each to a MenuRenderer that is
 * installed as the application style on first use. follow records a window as a follower and gives
 * it the current style, refreshFollowers gives every live follower the current style again, and
 * setWindowStyle stores a window's copy and sets its look. Windows are held by QPointer, so
 * destroyed ones drop out of both lists.
 */
#include "base/MenuStyles.h"

#include "ui/MenuRenderer.h"

#include <QApplication>
#include <QWidget>

MenuStyles::~MenuStyles()
{
    // The renderer belongs to the application; it stops drawing styles that
    // nobody keeps any longer.
    if (m_renderer && QApplication::style() == m_renderer.data())
        m_renderer->setDefaultLook(MenuLook{});
}

MenuRenderer *MenuStyles::renderer()
{
    if (!m_renderer) {
        m_renderer = new MenuRenderer;
        QApplication::setStyle(m_renderer); // the application owns it
        // The default look comes from m_current at once, so menus drawn before any setCurrent call
        // still use the stored style.
        m_renderer->setDefaultLook(menuLookOf(m_current, QApplication::palette()));
    }
    return m_renderer;
}

void MenuStyles::setCurrent(const MenuStyle &style)
{
    m_current = style;
    renderer()->setDefaultLook(menuLookOf(style, QApplication::palette()));
}

void MenuStyles::setWindowStyle(QWidget *window, const MenuStyle &style)
{
    if (!window)
        return;
    if (Copy *copy = copyOf(window))
        copy->style = style;
    else
        m_copies.append(Copy{window, style});
    renderer()->setLook(window, menuLookOf(style, QApplication::palette()));
}

void MenuStyles::follow(QWidget *window)
{
    if (!window)
        return;
    if (!m_followers.contains(window))
        m_followers.append(window);
    setWindowStyle(window, m_current);
}

void MenuStyles::refreshFollowers()
{
    m_followers.removeAll(nullptr);
    for (const QPointer<QWidget> &window : std::as_const(m_followers))
        setWindowStyle(window, m_current);
}

MenuStyle MenuStyles::styleOf(const QWidget *window) const
{
    const Copy *copy = copyOf(window);
    return copy ? copy->style : m_current;
}

MenuStyles::Copy *MenuStyles::copyOf(const QWidget *window)
{
    // Only this non-const overload prunes copies whose window has been destroyed.
    m_copies.removeIf([](const Copy &c) { return c.window.isNull(); });
    for (Copy &copy : m_copies) {
        if (copy.window == window)
            return &copy;
    }
    return nullptr;
}

const MenuStyles::Copy *MenuStyles::copyOf(const QWidget *window) const
{
    for (const Copy &copy : m_copies) {
        if (copy.window == window)
            return &copy;
    }
    return nullptr;
}
