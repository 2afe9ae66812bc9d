#pragma once

#include <QObject>

class QSocketNotifier;

// The end of the desktop session: SIGTERM, SIGHUP or the session manager's
// request. Signals are only noted in their handler; `ending` is emitted from
// the event loop, where it is safe to act. Made before the start-up, so that
// a signal that comes during a long command-line load is not lost: it waits
// in the pipe until the event loop first runs.
class SessionEnd : public QObject
{
    Q_OBJECT
public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

    // Whether the end has been announced (once: a second signal changes nothing).
    bool requested() const { return m_requested; }

Q_SIGNALS:
    void ending();

private:
    void announce();

    QSocketNotifier *m_notifier = nullptr;
    int m_fds[2] = {-1, -1};
    bool m_requested = false;
};
