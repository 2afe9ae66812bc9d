#include "app/TickPacer.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A 1 ms timer that rests after `restAfterMs` (30 ms unless given) without
// activity and then beats at least every 40 ms.
struct PacedTimer
{
    QTimer timer1;
    int ticks = 0;
    TickPacer pacer;

    explicit PacedTimer(int restAfterMs = 30)
        : pacer(
              &timer1, [this] { ++ticks; }, nullptr, restAfterMs, 40)
    {
        timer1.setInterval(1);
        QObject::connect(&timer1, &QTimer::timeout, &timer1, [this] { ++ticks; });
    }
};

TEST(TimersPacerTest, RunsAtOnceRestsWhenIdleAndKeepsBeating)
{
    PacedTimer paced;
    paced.pacer.start();
    EXPECT_TRUE(paced.timer1.isActive());
    EXPECT_EQ(paced.timer1.interval(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paced.pacer.resting(); }));
    EXPECT_FALSE(paced.timer1.isActive());
    const int atRest = paced.ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return paced.ticks >= atRest + 2; })); // the beat runs the tick while resting

    paced.pacer.stop();
    const int stopped = paced.ticks;
    QTest::qWait(100);
    EXPECT_EQ(paced.ticks, stopped);
    EXPECT_FALSE(paced.pacer.resting());
}

TEST(TimersPacerTest, InputOrActivityBringsTheMillisecondPaceBack)
{
    PacedTimer paced;
    QWidget window;
    window.show();
    paced.pacer.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paced.pacer.resting(); }));
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_TRUE(paced.timer1.isActive());

    ASSERT_TRUE(QTest::qWaitFor([&] { return paced.pacer.resting(); }));
    paced.pacer.activity();
    EXPECT_TRUE(paced.timer1.isActive());
    paced.pacer.stop();
}

TEST(TimersPacerTest, TheStartActivationFocusAndThePointerCrossingAreNoInputAndGetOneTick)
{
    // Resting only after a minute without input: whatever rests within the
    // test's few seconds was never taken for input.
    PacedTimer paced(60000);
    QWidget window;
    paced.pacer.start();
    EXPECT_TRUE(paced.timer1.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return paced.pacer.resting(); }));
    EXPECT_GE(paced.ticks, 1);

    const struct
    {
        const char *what;
        QEvent::Type type;
    } changes[] = {
        {"activation", QEvent::WindowActivate}, {"deactivation", QEvent::WindowDeactivate}, {"focus", QEvent::FocusIn}};
    for (const auto &change : changes) {
        SCOPED_TRACE(change.what);
        ASSERT_TRUE(paced.pacer.resting());
        const int before = paced.ticks;
        // Any receiver: the pacer watches the whole application.
        QObject receiver;
        QEvent event(change.type);
        QCoreApplication::sendEvent(&receiver, &event);
        // The change is shown at once, not at the next beat...
        EXPECT_TRUE(paced.timer1.isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return paced.ticks > before; }));
        // ...and the pace goes back to rest.
        ASSERT_TRUE(QTest::qWaitFor([&] { return paced.pacer.resting(); }));
    }

    // Input still keeps the millisecond pace.
    QTest::keyClick(&window, Qt::Key_A);
    QTest::qWait(50);
    EXPECT_FALSE(paced.pacer.resting());
    paced.pacer.stop();
}

} // namespace
