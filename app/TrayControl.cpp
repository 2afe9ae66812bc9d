/*
 * Ties the main window to the tray icon. The constructor sets the icon's tooltip, menu and click
 * handler, binds the tray menu's commands and filters the window's own events. Hiding goes through
 * hideWindowToTray, which falls back to minimising where no tray exists. Showing clears the
 * minimised state and may drop the icon again, depending on the icon place option. While the
 * minimise-to-tray option is on, a minimise of the window becomes a hide to the tray one
 * event-loop turn later.
 */
#include "app/TrayControl.h"

#include "base/AppContext.h"
#include "base/CommandLayout.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"
#include "config/ProductInfo.h"
#include "config/settings/SettingsRules.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

void hideWindowToTray(QWidget &window, TrayService &tray)
{
    // Without a tray the window is only minimised, since a hidden window would then have no way
    // back.
    if (!tray.isAvailable()) {
        window.showMinimized();
        return;
    }
    tray.setVisible(true);
    window.hide();
}

TrayControl::TrayControl(QWidget &window, AppContext &context, CommandRegistry &registry)
    : QObject(&window), m_window(window), m_context(context), m_registry(registry)
{
    setObjectName(QStringLiteral("CoolTrayIcon1"));
    TrayService &tray = context.platform.tray;
    tray.setToolTip(QStringLiteral("Lettrix v") + ProductInfo::version());
    tray.setMenu(registry.menu(QLatin1String(CommandLayout::TrayMenu)));
    tray.setClickHandler([this](TrayService::Click c) { click(c); });

    registry.bind("N190", this, [this] { hideToTray(); });
    registry.bind("N196", this, [this] { showFromTray(); });
    // These two entries run no code of their own; they trigger the commands bound under other ids,
    // so both paths behave alike.
    registry.bind("N193", this, [this] { m_registry.action("N59")->trigger(); });
    registry.bind("N218", this, [this] { m_registry.action("N48")->trigger(); });
    registry.bind("N195", this, [this] {
        // Exit from the tray really ends the program, for this run.
        if (LiveOptions *options = m_context.options)
            options->setTrayClose(false);
        m_registry.action("N16")->trigger();
    });
    window.installEventFilter(this);
}

int TrayControl::place() const
{
    const LiveOptions *options = m_context.options;
    // With no options object the icon counts as placed both ways, so showing the window never
    // takes the icon away.
    return options ? options->trayPlace() : int(SettingsRules::TrayPlace::Both);
}

void TrayControl::hideToTray()
{
    hideWindowToTray(m_window, m_context.platform.tray);
}

void TrayControl::showFromTray()
{
    // Only the minimised bit is cleared, so a window that was maximised before comes back
    // maximised.
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
    if (place() == int(SettingsRules::TrayPlace::TaskBarOnly))
        m_context.platform.tray.setVisible(false);
}

void TrayControl::click(TrayService::Click button)
{
    if (button != TrayService::Click::Left)
        return;
    const LiveOptions *options = m_context.options;
    // With this option a left click only opens the tray menu at the pointer instead of toggling
    // the window.
    if (options && options->trayLeftClick()) {
        m_registry.menu(QLatin1String(CommandLayout::TrayMenu))->popup(QCursor::pos());
        return;
    }
    if (m_window.isVisible())
        hideToTray();
    else
        showFromTray();
}

bool TrayControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange && m_window.isMinimized()) {
        const LiveOptions *options = m_context.options;
        if (options && options->trayMinimize() && m_context.platform.tray.isAvailable()) {
            // Not while the window manager is still minimising it.
            QTimer::singleShot(0, this, [this] {
                // The state is checked again when the deferred call runs, since the window may
                // have been restored or hidden in between.
                if (m_window.isMinimized() && m_window.isVisible())
                    hideToTray();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
