/*
 * Shows the program's tray icon through QSystemTrayIcon and passes left, double and middle clicks
 * to the handler set by setClickHandler. showBalloon uses the desktop's tray message when the icon
 * is visible and messages are supported. Otherwise it shows a borderless label in the bottom-right
 * corner of the primary screen, which a single-shot timer hides through hideBalloon. The icon and
 * the timer are Qt children; the label has no parent and is deleted in the destructor.
 */
#include "ui/QtTrayService.h"

#include "ui/ProgramIcon.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// Prefers the application's window icon and falls back to programIcon() when none is set.
QIcon trayIcon()
{
    const QIcon window = QApplication::windowIcon();
    return window.isNull() ? programIcon() : window;
}

} // namespace

QtTrayService::QtTrayService(QObject *parent)
    : QObject(parent), m_icon(new QSystemTrayIcon(this)), m_fallbackTimer(new QTimer(this))
{
    m_icon->setIcon(trayIcon());
    m_fallbackTimer->setSingleShot(true);
    connect(m_fallbackTimer, &QTimer::timeout, this, &QtTrayService::hideBalloon);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // With no handler set, clicks are ignored; any other activation reason, such as the
        // context click, is dropped here.
        if (!m_onClick)
            return;
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            m_onClick(Click::Left);
            break;
        case QSystemTrayIcon::DoubleClick:
            m_onClick(Click::Double);
            break;
        case QSystemTrayIcon::MiddleClick:
            m_onClick(Click::Middle);
            break;
        default:
            break;
        }
    });
}

QtTrayService::~QtTrayService()
{
    delete m_fallback;
}

bool QtTrayService::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayService::setVisible(bool visible)
{
    // Looks the icon up again while it is still null, so an icon set after construction is used;
    // the icon is shown only where a tray exists.
    if (m_icon->icon().isNull())
        m_icon->setIcon(trayIcon());
    m_icon->setVisible(visible && isAvailable());
}

bool QtTrayService::isVisible() const
{
    return m_icon->isVisible();
}

void QtTrayService::setToolTip(const QString &text)
{
    m_icon->setToolTip(text);
}

void QtTrayService::setMenu(QMenu *menu)
{
    m_icon->setContextMenu(menu);
}

void QtTrayService::setClickHandler(std::function<void(Click)> handler)
{
    m_onClick = std::move(handler);
}

void QtTrayService::showBalloon(const QString &title, const QString &text, int msecs)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (m_icon->isVisible() && QSystemTrayIcon::supportsMessages()) {
        m_icon->showMessage(title, shown, QSystemTrayIcon::Information, msecs);
        return;
    }
    // The label is made once and reused; plain text keeps any markup in a message literal.
    if (!m_fallback) {
        m_fallback = new QLabel;
        m_fallback->setWindowFlags(Qt::ToolTip | Qt::WindowStaysOnTopHint);
        m_fallback->setObjectName(QStringLiteral("BalloonFallback"));
        m_fallback->setMargin(8);
        m_fallback->setTextFormat(Qt::PlainText);
    }
    m_fallback->setText(title + QStringLiteral("\n\n") + shown);
    m_fallback->adjustSize();
    if (const QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Places the label 8 pixels in from the bottom-right of the screen's available area.
        m_fallback->move(area.right() - m_fallback->width() - 8, area.bottom() - m_fallback->height() - 8);
    }
    m_fallback->show();
    // Restarting the timer on each call gives the newest balloon its full msecs.
    m_fallbackTimer->start(msecs);
}

void QtTrayService::hideBalloon()
{
    m_fallbackTimer->stop();
    // A message given to the desktop's tray expires by itself.
    if (m_fallback)
        m_fallback->hide();
}
