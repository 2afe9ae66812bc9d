#include "app/FirstPaint.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class PaintWatch final : public QObject
{
public:
    PaintWatch(QWidget *window, QEventLoop &loop) : m_window(window), m_loop(loop) { window->installEventFilter(this); }
    ~PaintWatch() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    FirstPaintWait result() const { return {m_painted, m_closeHeld}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Close) {
            // The window is not ready to answer it: the windows it asks are
            // not there yet.
            m_closeHeld = true;
            event->ignore();
            return true;
        }
        // The window's own paint comes before its children's and the flush
        // to the screen: the loop ends at its next turn.
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QEventLoop &m_loop;
    bool m_painted = false;
    bool m_closeHeld = false;
};

} // namespace

FirstPaintWait waitForFirstPaint(QWidget *window, int maxMsecs)
{
    if (!window || !window->isVisible())
        return {};
    QEventLoop loop;
    PaintWatch watch(window, loop);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(maxMsecs);
    // The end of the session ends this loop too (it ends every running
    // loop); the caller sees that for itself.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return watch.result();
}
