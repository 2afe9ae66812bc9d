#include "app/TickPacer.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

TickPacer::TickPacer(QTimer *timer1, std::function<void()> tick, QObject *parent, int restAfterMs, int beatMs)
    : QObject(parent), m_fast(timer1), m_beat(new QTimer(this)), m_tick(std::move(tick)), m_restAfterMs(restAfterMs),
      m_beatMs(beatMs)
{
    m_beat->setObjectName(QStringLiteral("Timer1Beat"));
    m_beat->setSingleShot(true);
    // A coarse timer may fire a few milliseconds early, before the second turns.
    m_beat->setTimerType(Qt::PreciseTimer);
    connect(m_fast, &QTimer::timeout, this, &TickPacer::afterFastTick);
    connect(m_beat, &QTimer::timeout, this, [this] {
        m_tick();
        armBeat();
    });
}

TickPacer::~TickPacer()
{
    if (m_running && qApp)
        qApp->removeEventFilter(this);
}

void TickPacer::start()
{
    if (m_running)
        return;
    m_running = true;
    qApp->installEventFilter(this);
    m_sinceActivity.invalidate();
    nudge();
}

void TickPacer::stop()
{
    if (!m_running)
        return;
    m_running = false;
    qApp->removeEventFilter(this);
    m_fast->stop();
    m_beat->stop();
}

bool TickPacer::resting() const
{
    return m_running && !m_fast->isActive();
}

void TickPacer::activity()
{
    if (!m_running)
        return;
    m_sinceActivity.start();
    if (!m_fast->isActive()) {
        m_beat->stop();
        m_fast->start();
    }
}

void TickPacer::nudge()
{
    if (m_running && !m_fast->isActive()) {
        m_beat->stop();
        m_fast->start();
    }
}

void TickPacer::afterFastTick()
{
    if (!m_running || (m_sinceActivity.isValid() && !m_sinceActivity.hasExpired(m_restAfterMs)))
        return;
    m_fast->stop();
    armBeat();
}

void TickPacer::armBeat()
{
    if (!m_running || m_fast->isActive())
        return;
    // Just past the next second boundary, so the clock panel turns on time.
    const int toNextSecond = 1000 - int(QDateTime::currentMSecsSinceEpoch() % 1000) + 1;
    m_beat->start(qMin(m_beatMs, toNextSecond));
}

bool TickPacer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        activity();
        break;
    // A window shown under a pointer that stays still is entered, and one
    // switched to by the keyboard is activated, without any input here; the
    // pointer's own moves are input.
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        nudge();
        break;
    default:
        break;
    }
    return false;
}
