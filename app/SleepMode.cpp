#include "app/SleepMode.h"

#include "ui/WindowLook.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

SleepMode::SleepMode(QWidget *window, QWidget *editor, QTimer *timer4, std::function<SleepOptions()> options)
    : QObject(window), m_window(window), m_editor(editor), m_timer4(timer4), m_options(std::move(options))
{
    connect(m_timer4, &QTimer::timeout, this, &SleepMode::fallAsleep);
    // Mouse moves over widgets that do not track the mouse reach only the
    // application's filters.
    qApp->installEventFilter(this);
}

SleepMode::~SleepMode()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void SleepMode::checkMouse(const QPoint &global)
{
    const QRect frame = m_window->frameGeometry();
    const int left = frame.x();
    const int top = frame.y();
    const bool outside =
        global.x() > left + frame.width() || global.x() < left || global.y() > top + frame.height() || global.y() < top;
    if (outside && !m_timer4->isActive())
        m_timer4->start();
}

void SleepMode::checkPointer()
{
    if (!m_timer4->isActive())
        checkMouse(pointer());
}

QPoint SleepMode::pointer() const
{
    // Moves stop coming the moment the pointer leaves the window, so a
    // recent one is where the pointer still is.
    constexpr int kFreshMs = 20;
    if (m_sinceMove.isValid() && !m_sinceMove.hasExpired(kFreshMs))
        return m_lastMove;
    return QCursor::pos();
}

void SleepMode::fallAsleep()
{
    const SleepOptions options = m_options();
    // Lowered one step at a time with no pause in between, the window shows
    // only the last value; it is set at once.
    if (options.sleep && options.sleepAlpha < options.normalAlpha)
        setWindowAlpha(m_window, options.sleepAlpha);
    m_timer4->stop();
}

void SleepMode::wake()
{
    m_timer4->stop();
    const int normal = m_options().normalAlpha;
    if (windowAlpha(m_window) != normal)
        setWindowAlpha(m_window, normal);
}

bool SleepMode::isOver(const QObject *watched) const
{
    if (watched->isWidgetType())
        return static_cast<const QWidget *>(watched)->window() == m_window;
    return watched->isWindowType() && watched == m_window->windowHandle();
}

bool SleepMode::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (isOver(watched)) {
            m_lastMove = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            m_sinceMove.start();
            wake();
        }
        break;
    case QEvent::Leave:
        // Gone from the window: where it was last seen no longer counts.
        if (watched == m_window || watched == m_window->windowHandle())
            m_sinceMove.invalidate();
        break;
    case QEvent::KeyPress:
        if (watched == m_editor)
            wake();
        break;
    default:
        break;
    }
    return false;
}
