/*
 * Checks how the main window and the tray icon work together in a started program, using
 * ProgramFixture and the fake tray in services.tray in place of a real system tray. The TrayTest
 * helpers write the Tray settings section before startProgram, fire main-window actions by object
 * name and simulate left clicks on the icon. Each test starts the program and ends with exitRun,
 * so the next start reads the settings afresh. The cases cover the tray menu's items, hiding and
 * restoring by click or command, the three icon places with and without a tray host, minimising to
 * the tray, closing to the tray, and the tray's exit and settings items.
 */
#include "config/settings/SettingsWindow.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// Every tray switch these tests write or read lives in this settings section.
const QString kTray = QStringLiteral("Tray");

class TrayTest : public ProgramFixture
{
protected:
    // Fires the action found by object name, as a menu pick would. An id the window does not have
    // gives a null pointer here, so every id passed must exist.
    void trigger(const char *id) { main().action(QLatin1String(id))->trigger(); }
    // Sends the left click through the tray service, which is the same path a real icon click
    // takes in the program.
    void click() { services.tray.onClick(TrayService::Click::Left); }
    // The icon place: 1 tray and task bar, 2 task bar only, 3 tray only.
    void placeAt(int place)
    {
        // Writes all three keys so that exactly one is "1". For example, placeAt(2) writes
        // Visible1=0, Visible2=1 and Visible3=0, so no value is left over from an earlier case.
        for (int k = 1; k <= 3; ++k)
            writeSetting(kTray, QStringLiteral("Visible%1").arg(k), QLatin1String(k == place ? "1" : "0"));
    }
    // The test reads the Qt::Tool flag as the sign that the window has no task-bar button.
    bool toolWindow() { return main().windowFlags().testFlag(Qt::Tool); }
};

TEST_F(TrayTest, TheIconHasItsTooltipAndMenu)
{
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(services.tray.toolTip, QStringLiteral("Lettrix v1.8.0.105"));
    ASSERT_NE(services.tray.menu, nullptr);
    QStringList items;
    for (QAction *a : services.tray.menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // Separators are listed as "-". Two separators split the menu into three groups, and N195, the
    // exit item, comes last.
    EXPECT_EQ(items.join(QLatin1Char(' ')), QStringLiteral("N190 N196 - N192 N193 N218 - N195"));
    for (QAction *a : services.tray.menu->actions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(services.tray.visible) << "shown in the tray and on the task bar by default";
    exitRun();
}

TEST_F(TrayTest, LeftClickHidesAndShowsTheWindowUnlessItOpensTheMenu)
{
    ASSERT_TRUE(startProgram());
    // The first click hides the window, and the icon stays as the way back. The second click shows
    // the window again.
    click();
    EXPECT_TRUE(main().isHidden());
    EXPECT_TRUE(services.tray.visible);
    click();
    EXPECT_TRUE(main().isVisible());

    // Minimised and hidden: it comes back in its normal state.
    main().showMinimized();
    // The window is hidden while minimised, and the click must bring it back in its normal state
    // rather than minimised.
    trigger("N190");
    EXPECT_TRUE(main().isHidden());
    click();
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(main().isMinimized());

    // Ticking "Left" in the settings window takes effect at once, without Accept, so the next
    // click opens the menu.
    program->forms().settings->findChild<QCheckBox *>(QStringLiteral("Left"))->setChecked(true);
    click();
    EXPECT_TRUE(main().isVisible()) << "the click opens the menu instead";
    EXPECT_TRUE(services.tray.menu->isVisible());
    // The pop-up is closed before exitRun so the run ends with no menu open.
    services.tray.menu->close();
    exitRun();
}

TEST_F(TrayTest, IconPlacesDecideTheIconAndTheTaskBarButton)
{
    const struct
    {
        int place;
        bool trayHost;
        bool iconAtStart;
        bool toolWindow; // no task-bar button
    } cases[] = {
        {1, true, true, false},   {2, true, false, false},  {3, true, true, true},
        {1, false, false, false}, {2, false, false, false}, {3, false, false, false},
    };
    // Each case is a fresh run. Tray availability and icon visibility are reset and the place is
    // written before startProgram reads them.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.place << (c.trayHost ? " with" : " without") << " a tray");
        services.tray.available = c.trayHost;
        services.tray.visible = false;
        placeAt(c.place);
        ASSERT_TRUE(startProgram());
        // Without a tray host the icon never shows. With one, place 2 starts with no icon, and
        // place 3 also turns the window into a tool window.
        EXPECT_EQ(services.tray.visible, c.iconAtStart);
        EXPECT_EQ(toolWindow(), c.toolWindow);

        // With a tray, N190 hides the window behind the icon. Without one, it falls back to
        // minimising.
        trigger("N190");
        if (c.trayHost) {
            EXPECT_TRUE(main().isHidden());
            EXPECT_TRUE(services.tray.visible) << "the icon is the way back";
        } else {
            EXPECT_TRUE(main().isVisible()) << "without a tray the window is only minimised";
            EXPECT_TRUE(main().isMinimized());
        }
        // In both branches N196 must give a visible, non-minimised window. The expected icon is,
        // for example, false for place 2 with a tray, true for places 1 and 3 with a tray, and
        // false for any place without one.
        trigger("N196");
        EXPECT_TRUE(main().isVisible());
        EXPECT_FALSE(main().isMinimized());
        // "Только на панели задач": the icon goes again with the window back.
        EXPECT_EQ(services.tray.visible, c.trayHost && c.place != 2);
        exitRun();
    }
}

TEST_F(TrayTest, MinimisingHidesToTheTrayWhileTheSwitchIsOn)
{
    ASSERT_TRUE(startProgram());
    main().showMinimized();
    // The minimise is acted on through the event loop, so events are processed before the window
    // state is checked.
    QApplication::processEvents();
    EXPECT_TRUE(main().isHidden());
    EXPECT_TRUE(services.tray.visible);
    // The window is brought back before the switch is turned off, so the second minimise starts
    // from a shown window.
    trigger("N196");

    // Unticking "Tray" in the settings window turns minimising to the tray off for this run at
    // once.
    program->forms().settings->findChild<QCheckBox *>(QStringLiteral("Tray"))->setChecked(false);
    main().showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(main().isVisible());
    exitRun();

    // Without a tray the window stays minimised on the task bar.
    services.tray.available = false;
    ASSERT_TRUE(startProgram());
    main().showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(main().isMinimized());
    exitRun();
}

TEST_F(TrayTest, CloseToTrayWithoutATrayMinimises)
{
    services.tray.available = false;
    writeSetting(kTray, QStringLiteral("TrayClose"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    // With TrayClose on and no tray, close() is refused and returns false. The window is minimised
    // instead of hidden.
    EXPECT_FALSE(main().close());
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(main().isMinimized());
    exitRun();
}

TEST_F(TrayTest, ExitFromTheTrayEndsTheProgramEvenWhenClosingHidesToTheTray)
{
    writeSetting(kTray, QStringLiteral("TrayClose"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    // The spy counts exitRequested, the signal the test takes as the program really ending.
    QSignalSpy exits(&main(), &MainWindow::exitRequested);
    // With TrayClose on, closing only hides the window, so no exit is requested.
    EXPECT_FALSE(main().close());
    EXPECT_TRUE(main().isHidden());
    EXPECT_EQ(exits.size(), 0);

    // N195 requests the exit exactly once, even though closing is sent to the tray.
    trigger("N195");
    EXPECT_EQ(exits.size(), 1);
    exitRun();
    EXPECT_EQ(setting(kTray, QStringLiteral("TrayClose")), QStringLiteral("1")) << "turned off for this run only";
}

TEST_F(TrayTest, SettingsFromTheTrayOpenTheSettingsWindow)
{
    ASSERT_TRUE(startProgram());
    // N218 is the tray menu's settings item.
    trigger("N218");
    EXPECT_TRUE(program->forms().settings->isVisible());
    exitRun();
}

} // namespace
