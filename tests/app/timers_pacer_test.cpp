#include "app/TickPacer.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A 1 ms timer that rests after 30 ms without activity and then beats at
// least every 40 ms.
struct PacedTimer
{
    QTimer timer1;
    int ticks = 0;
    TickPacer pacer{&timer1, [this] { ++ticks; }, nullptr, 30, 40};

    PacedTimer()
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
    QTRY_VERIFY(paced.pacer.resting());
    EXPECT_FALSE(paced.timer1.isActive());
    const int atRest = paced.ticks;
    QTRY_VERIFY(paced.ticks >= atRest + 2); // the beat runs the tick while resting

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
    QTRY_VERIFY(paced.pacer.resting());
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_TRUE(paced.timer1.isActive());

    QTRY_VERIFY(paced.pacer.resting());
    paced.pacer.activity();
    EXPECT_TRUE(paced.timer1.isActive());
    paced.pacer.stop();
}

} // namespace
