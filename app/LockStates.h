#pragma once

#include <QElapsedTimer>
#include <QObject>

class KeyboardLocks;

// The Num, Scroll and Caps Lock states for the status bar. Asking the display
// server costs a round trip, too much for every millisecond: the states are
// asked again after any key reached the program (a lock key changes them
// there) or the program was activated, and otherwise at most every
// `MaxAgeMs`, which covers a lock key pressed in another program.
class LockStates : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxAgeMs = 500;

    explicit LockStates(KeyboardLocks &locks, QObject *parent = nullptr);
    ~LockStates() override;

    struct States
    {
        bool num = false;
        bool scroll = false;
        bool caps = false;
    };
    const States &read();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardLocks &m_locks;
    States m_states;
    bool m_stale = true;
    QElapsedTimer m_age;
};
