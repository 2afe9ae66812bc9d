#include "app/SplashWindow.h"

#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the paints of one widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(SplashTest, EachStepOfTheBarIsPaintedAtOnceWithoutTheEventLoop)
{
    SplashWindow splash(QDate(2026, 12, 12));
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    auto *bar = splash.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(bar, nullptr);
    PaintCounter counter(bar);
    // The windows are created one after another with no event loop between
    // them: every step must reach the screen by itself, once.
    for (int position = 10; position <= 180; position += 10) {
        SCOPED_TRACE(position);
        const int before = counter.paints;
        splash.setProgress(position);
        EXPECT_EQ(splash.progress(), position);
        EXPECT_EQ(counter.paints, before + 1);
    }
}

} // namespace
