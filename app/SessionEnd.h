#pragma once

#include <QObject>

class QSocketNotifier;

// The end of the desktop session: SIGTERM, SIGHUP or the session manager's
// request. Signals are only noted in their handler; `ending` is emitted from
// the event loop, where it is safe to act.
class SessionEnd : public QObject
{
    Q_OBJECT
public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

Q_SIGNALS:
    void ending();

private:
    QSocketNotifier *m_notifier = nullptr;
};
