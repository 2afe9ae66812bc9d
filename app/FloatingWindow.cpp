#include "app/FloatingWindow.h"

#include "app/MainWindow.h"
#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"
#include "ui/WindowLook.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr int kFadeDelayMs = 500;

QTimer *fadeTimer(QObject *parent, const QString &name)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setSingleShot(true);
    timer->setInterval(kFadeDelayMs);
    return timer;
}

} // namespace

FloatingWindow::FloatingWindow(AppContext &context)
    : FormWindow(context, QStringLiteral("Form11"), QStringLiteral("Плавующее окошко")),
      m_fadeDown(fadeTimer(this, QStringLiteral("FadeDownTimer"))),
      m_fadeUp(fadeTimer(this, QStringLiteral("FadeUpTimer")))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(247, 112);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, look.color(QPalette::Light));
    setPalette(look);
    setWindowAlpha(this, RestingAlpha);
    // The steps of 1 follow one another with no pause, so each fade shows
    // as its end point.
    connect(m_fadeDown, &QTimer::timeout, this, [this] { setWindowAlpha(this, RestingAlpha); });
    connect(m_fadeUp, &QTimer::timeout, this, [this] { setWindowAlpha(this, HoverAlpha); });

    if (CommandRegistry *commands = context.commands) {
        commands->bind("N187", this, [this] { standIn(); });
        // The command is hidden in the menu, and a hidden action takes no
        // keys: its shortcut is carried by the main window instead.
        if (MainWindow *main = context.forms.main) {
            QAction *item = commands->action("N187");
            auto *key = new QShortcut(item->shortcut(), main);
            key->setObjectName(QStringLiteral("N187Shortcut"));
            connect(item, &QAction::changed, key, [key, item] { key->setKey(item->shortcut()); });
            connect(key, &QShortcut::activated, this, &FloatingWindow::standIn);
        }
    }
}

void FloatingWindow::standIn()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    show();
    if (MainWindow *main = m_context.forms.main)
        main->hide();
}

void FloatingWindow::returnToMainWindow()
{
    if (m_context.options && m_context.options->effects())
        fadeOutWindow(this);
    if (MainWindow *main = m_context.forms.main) {
        main->show();
        main->raise();
        main->activateWindow();
    }
    close();
}

void FloatingWindow::showEvent(QShowEvent *event)
{
    // Each time it stands in, it starts from its resting opacity, also after
    // the fade of its last double-click took it down to nothing.
    m_fadeUp->stop();
    m_fadeDown->stop();
    setWindowAlpha(this, RestingAlpha);
    FormWindow::showEvent(event);
}

void FloatingWindow::closeEvent(QCloseEvent *event)
{
    FormWindow::closeEvent(event);
    // However it went, the main window must not stay out of reach: it comes
    // back unless the tray icon stands in for it.
    MainWindow *main = m_context.forms.main;
    if (main && main->isHidden() && !m_context.platform.tray.isVisible())
        main->show();
}

void FloatingWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape would hide it as a dialog, past closeEvent(), and could leave
    // the main window out of reach; only a double-click takes it away.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    FormWindow::keyPressEvent(event);
}

void FloatingWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_fadeUp->isActive())
        m_fadeUp->start();
    FormWindow::mouseMoveEvent(event);
}

void FloatingWindow::leaveEvent(QEvent *event)
{
    if (!m_fadeDown->isActive())
        m_fadeDown->start();
    FormWindow::leaveEvent(event);
}

void FloatingWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    returnToMainWindow();
    FormWindow::mouseDoubleClickEvent(event);
}
