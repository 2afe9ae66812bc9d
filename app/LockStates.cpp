/*
 * Caches the three lock states. An application-wide event filter marks the cache stale, and read()
 * asks KeyboardLocks again only when the cache is stale, was never filled, or is older than
 * MaxAgeMs.
 */
#include "app/LockStates.h"

#include "ui/KeyboardLocks.h"

#include <QApplication>

LockStates::LockStates(KeyboardLocks &locks, QObject *parent) : QObject(parent), m_locks(locks)
{
    qApp->installEventFilter(this);
}

LockStates::~LockStates()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

const LockStates::States &LockStates::read()
{
    // An invalid timer means no read has happened yet.
    if (m_stale || !m_age.isValid() || m_age.hasExpired(MaxAgeMs)) {
        m_states.num = m_locks.isOn(LockKey::Num);
        m_states.scroll = m_locks.isOn(LockKey::Scroll);
        m_states.caps = m_locks.isOn(LockKey::Caps);
        m_stale = false;
        m_age.start();
    }
    return m_states;
}

bool LockStates::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationStateChange:
    case QEvent::WindowActivate:
        m_stale = true;
        break;
    default:
        break;
    }
    // The filter only notes events and never consumes them.
    return false;
}
