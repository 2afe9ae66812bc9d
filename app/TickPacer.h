#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;

// Keeps the 1 ms timer from waking the processor a thousand times a second
// while nobody uses the program. `Timer1` runs at its own 1 ms pace after any
// input to the application or change of the document; once nothing has
// happened for `restAfterMs` it rests, and a slow beat runs the same tick
// just after each change of the wall-clock second and at least every
// `beatMs`, so the clock, the lock keys, the pointer position and the
// hand-over are still seen promptly. The start, the pointer entering or
// leaving a window and a window's activation or focus change are no input:
// they get one tick at once and then the rest, so a program that was just
// started, or merely switched to, is quiet at once.
class TickPacer : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultRestAfterMs = 500;
    static constexpr int DefaultBeatMs = 250;

    TickPacer(QTimer *timer1, std::function<void()> tick, QObject *parent = nullptr,
              int restAfterMs = DefaultRestAfterMs, int beatMs = DefaultBeatMs);
    ~TickPacer() override;

    void start();
    void stop();
    // Something happened that the next tick may show: back to the 1 ms pace.
    void activity();
    // The next tick may show something new, but no input follows from it:
    // one tick at once, then the pace it had.
    void nudge();
    bool resting() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void afterFastTick();
    void armBeat();

    QTimer *m_fast;
    QTimer *m_beat;
    std::function<void()> m_tick;
    int m_restAfterMs;
    int m_beatMs;
    bool m_running = false;
    // Invalid until the first input or change after the start.
    QElapsedTimer m_sinceActivity;
};
