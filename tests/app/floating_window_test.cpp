/*
 * Tests the floating window that command N187 shows in place of the main window: its look and
 * placement, its fading in and out under the mouse, the double click back to the main window,
 * being closed, and the shortcut of a command hidden from the menu. The fixture reads opacity as
 * an alpha from 0 to 255 and waits for it to change, because the fades run on timers.
 */
#include "app/FloatingWindow.h"
#include "config/ShortcutCode.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

class FloatingWindowTest : public ProgramFixture
{
protected:
    FloatingWindow &floating() { return *program->forms().floating; }
    // Opacity from 0 to 1 scaled to 255 and rounded, so 0.392 reads as 100.
    int alpha() { return int(std::lround(floating().windowOpacity() * 255)); }
    bool waitForAlpha(int value)
    {
        // Polls for up to 3000 ms while the fade timers step the opacity.
        return QTest::qWaitFor([&] { return alpha() == value; }, 3000);
    }
    // Triggers the menu action itself, as a click on the menu would.
    void standIn() { main().action(QStringLiteral("N187"))->trigger(); }
};

TEST_F(FloatingWindowTest, StandsInForTheMainWindowBorderlessAndCentred)
{
    ASSERT_TRUE(startProgram());
    standIn();
    EXPECT_TRUE(floating().isVisible());
    EXPECT_TRUE(main().isHidden());
    EXPECT_EQ(floating().windowTitle(), QStringLiteral("Плавующее окошко"));
    EXPECT_TRUE(floating().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(floating().size(), QSize(247, 112));
    // Centred on the primary screen, with a fixed size.
    EXPECT_EQ(floating().geometry().center(), QApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(alpha(), FloatingWindow::RestingAlpha);
    exitRun();
}

TEST_F(FloatingWindowTest, FadesUpUnderTheMouseAndDownWhenItLeaves)
{
    ASSERT_TRUE(startProgram());
    standIn();
    // A move at (10, 10) lies inside the window and starts the fade up to full opacity.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&floating(), &move);
    EXPECT_TRUE(waitForAlpha(255));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&floating(), &leave);
    EXPECT_TRUE(waitForAlpha(100));
    // Each fade runs once per start.
    EXPECT_FALSE(floating().findChild<QTimer *>(QStringLiteral("FadeDownTimer"))->isActive());
    EXPECT_FALSE(floating().findChild<QTimer *>(QStringLiteral("FadeUpTimer"))->isActive());
    exitRun();
}

TEST_F(FloatingWindowTest, DoubleClickBringsTheMainWindowBackAfterTheFade)
{
    // With Effects set to 1, the double click fades the window out to 0 before hiding it.
    writeSetting(QStringLiteral("Form"), QStringLiteral("Effects"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    standIn();
    QTest::mouseDClick(&floating(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(floating().isHidden());
    EXPECT_EQ(alpha(), 0) << "faded out before it closed";
    // Shown again, it starts from its resting opacity, not from nothing.
    standIn();
    EXPECT_EQ(alpha(), FloatingWindow::RestingAlpha);
    exitRun();
}

TEST_F(FloatingWindowTest, ClosedAnyOtherWayItLeavesTheMainWindowReachable)
{
    // With no tray, closing the floating window must bring the main window back rather than hide
    // everything.
    services.tray.available = false;
    ASSERT_TRUE(startProgram());
    standIn();
    QTest::keyClick(&floating(), Qt::Key_Escape);
    EXPECT_TRUE(floating().isVisible()) << "Escape does not take it away";
    floating().close();
    EXPECT_TRUE(main().isVisible());
    exitRun();
}

TEST_F(FloatingWindowTest, TheHiddenCommandsShortcutStillWorks)
{
    // Ctrl+Shift+W written in the form the Hot82 setting stores.
    const int code = ShortcutCode::Ctrl | ShortcutCode::Shift | 'W';
    const QKeySequence key = ShortcutCode::toKeySequence(code);
    ASSERT_FALSE(key.isEmpty());
    writeSetting(QStringLiteral("Hot"), QStringLiteral("Hot82"), QString::number(code));
    ASSERT_TRUE(startProgram());
    // The action is hidden from the menu, so a separate QShortcut named N187Shortcut carries its
    // key.
    EXPECT_FALSE(main().action(QStringLiteral("N187"))->isVisible());
    auto *shortcut = main().findChild<QShortcut *>(QStringLiteral("N187Shortcut"));
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->key(), key);
    // The signal is emitted directly instead of sending key events.
    Q_EMIT shortcut->activated();
    EXPECT_TRUE(floating().isVisible());
    // A new key from the hot-key page reaches it too.
    const QKeySequence other = ShortcutCode::toKeySequence(ShortcutCode::Ctrl | 'K');
    // Changing the action's shortcut updates the QShortcut as well.
    main().action(QStringLiteral("N187"))->setShortcut(other);
    EXPECT_EQ(shortcut->key(), other);
    exitRun();
}

} // namespace
