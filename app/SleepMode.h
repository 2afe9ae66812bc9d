#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

#include <functional>

class QTimer;
class QWidget;

// The settings the sleep mode follows, asked for at the moment they matter.
struct SleepOptions
{
    bool sleep = false;   // "Использовать спящий режим"
    int sleepAlpha = 150; // opacity while asleep
    int normalAlpha = 255;
};

// The main window's sleep mode: when the mouse leaves the window `Timer4`
// counts down, and when it fires the window turns as transparent as the
// settings say. Mouse movement over the window or its editor, or a key typed
// in the editor, brings the normal opacity back at once.
class SleepMode : public QObject
{
    Q_OBJECT
public:
    SleepMode(QWidget *window, QWidget *editor, QTimer *timer4, std::function<SleepOptions()> options);
    ~SleepMode() override;

    // `Timer1`'s first step: the pointer outside the window's frame starts
    // the count (a running count is left alone).
    void checkMouse(const QPoint &global);
    // The same with the pointer's position, which is not even asked for
    // while the count runs: starting it again would change nothing.
    void checkPointer();
    // Where the pointer is. Asking the display server costs a round trip, so
    // a mouse move over the window seen a moment ago answers instead.
    QPoint pointer() const;
    // `Timer4`: fall asleep when sleep mode is on, then stop.
    void fallAsleep();
    void wake();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOver(const QObject *watched) const;

    QWidget *m_window;
    QWidget *m_editor;
    QTimer *m_timer4;
    std::function<SleepOptions()> m_options;
    QPoint m_lastMove;
    QElapsedTimer m_sinceMove;
};
