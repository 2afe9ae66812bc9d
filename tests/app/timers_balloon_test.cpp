#include "ui/QtTrayService.h"

#include <QApplication>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

QLabel *fallbackBalloon()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"BalloonFallback"_s)
            return qobject_cast<QLabel *>(w);
    }
    return nullptr;
}

// Without a tray (the headless test platform, a bare X server) a balloon is
// a small window of its own that goes away when told or when its time is up.
TEST(TimersBalloonTest, WithoutATrayTheBalloonIsASmallWindow)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    QtTrayService tray;
    tray.showBalloon(u"Автосохранение"_s, u"Файл автоматически сохранён!\rВторая строка"_s, 10000);
    QLabel *balloon = fallbackBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->text(), u"Автосохранение\n\nФайл автоматически сохранён!\nВторая строка"_s);
    tray.hideBalloon();
    EXPECT_FALSE(balloon->isVisible());

    tray.showBalloon(u"Поздравляю!"_s, u"Все настройки были скинуты на начальные!"_s, 30);
    EXPECT_TRUE(balloon->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !balloon->isVisible(); }));
}

} // namespace
