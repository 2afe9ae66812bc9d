/*
 * Exercises the main window's outer parts: the tool bar bands and their saved layout, the view
 * switches kept in step with the settings window, the hint modes, the window commands, help, and
 * the site and letter links. Most tests start the program through ProgramFixture, drive it by
 * triggering actions by object name, and then check the widgets, the settings written at exit, the
 * log, or the calls recorded by the fixture's service doubles for dialogs, desktop and tray.
 * Settings are seeded with writeSetting before startProgram and read back with setting after
 * closeAndExit, so the order start, act, exit matters. bandRows and ProductLinks are tested as
 * plain functions, without a running program.
 */
#include "app/BandBar.h"
#include "app/ProductLinks.h"
#include "config/settings/SettingsWindow.h"
#include "documents/Document.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QFile>
#include <QLayout>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrlQuery>

#include <functional>

namespace {

// Settings section that holds the band geometry: keys such as Bands0Top, Bands3Height and
// BarHeight.
const QString kToolBarSection = QStringLiteral("Tool Bar");

// Gives the k-th bar the k-th (top, left) pair and a fixed 100 by 25 size, so only position can
// affect the grouping; bars not named keep ToolBarLayout's defaults.
ToolBarLayout layoutOf(std::initializer_list<std::pair<int, int>> topLeft)
{
    ToolBarLayout layout;
    int k = 0;
    for (const auto &[top, left] : topLeft)
        layout.bars[k++] = BandGeometry{top, left, 100, 25};
    return layout;
}

// The cases fix the rule: bands are grouped by top into rows ordered top to bottom, each row is
// ordered by left, and equal places keep index order. In the fourth case the tops are 27, 0, 28,
// 1: bands 1 and 3 (tops 0 and 1) form the first row, ordered by left 0 then 300, and bands 0 and
// 2 form the second, so a one-pixel difference in top still counts as the same row.
TEST(BandRows, GroupsBandsByRowAndOrdersThemFromTheLeft)
{
    using Rows = std::vector<std::vector<int>>;
    const struct
    {
        const char *what;
        ToolBarLayout layout;
        Rows rows;
    } cases[] = {
        {"every band on the same place keeps its own order", layoutOf({{2, 9}, {2, 9}, {2, 9}, {2, 9}}),
         Rows{{0, 1, 2, 3}}},
        {"one row, right to left", layoutOf({{0, 300}, {0, 200}, {0, 100}, {0, 0}}), Rows{{3, 2, 1, 0}}},
        {"two rows", layoutOf({{0, 0}, {0, 200}, {27, 0}, {27, 150}}), Rows{{0, 1}, {2, 3}}},
        {"a band one pixel off still shares its row", layoutOf({{27, 0}, {0, 0}, {28, 200}, {1, 300}}),
         Rows{{1, 3}, {0, 2}}},
        {"four rows, bottom band first", layoutOf({{81, 0}, {54, 0}, {27, 0}, {0, 0}}), Rows{{3}, {2}, {1}, {0}}},
    };
    // Each case's description is printed on failure, so a failing case can be identified.
    for (const auto &c : cases)
        EXPECT_EQ(bandRows(c.layout), c.rows) << c.what;
}

class ChromeTest : public ProgramFixture
{
protected:
    // Bands are found by object name ToolBar1 to ToolBar4, so bar(k) is 1-based while the settings
    // keys Bands0 to Bands3 are 0-based: bar(4) is stored as Bands3.
    QToolBar *bar(int k) { return main().findChild<QToolBar *>(QStringLiteral("ToolBar%1").arg(k)); }
    // Runs pending events, then forces the layout to apply, so that x() and y() read afterwards
    // reflect the last change rather than stale geometry.
    void settle()
    {
        QApplication::processEvents();
        main().layout()->activate();
    }
    void trigger(const char *id) { main().action(QLatin1String(id))->trigger(); }
    SettingsWindow &settingsWindow() { return *program->forms().settings; }
    // Entries of the main log, found relative to the program's folder.
    QStringList mainLog() const { return folder.logEntries(QStringLiteral("Temp/Log.log")); }
};

TEST_F(ChromeTest, BandLayoutIsWrittenAtExitAndReadBackAtStart)
{
    ASSERT_TRUE(startProgram());
    EXPECT_NE(main().findChild<BandBar *>(QStringLiteral("CoolBar1")), nullptr);
    settle();
    EXPECT_EQ(bar(4)->y(), bar(1)->y()) << "all four bands share one row by default";
    // The user drags the fourth band down into a row of its own.
    main().insertToolBarBreak(bar(4));
    settle();
    ASSERT_GT(bar(4)->y(), bar(1)->y());
    const QRect moved = bar(4)->geometry();
    // Vertical distance between the two rows in pixels; after exit it must equal the difference
    // between the saved tops of bands 0 and 3.
    const int rowGap = moved.top() - bar(1)->y();
    closeAndExit();

    const int top0 = setting(kToolBarSection, QStringLiteral("Bands0Top")).toInt();
    const int top3 = setting(kToolBarSection, QStringLiteral("Bands3Top")).toInt();
    EXPECT_EQ(top3 - top0, rowGap) << "the band's row is recorded";
    EXPECT_EQ(setting(kToolBarSection, QStringLiteral("Bands3Height")).toInt(), moved.height());
    // BarHeight is the bottom edge of the lowest band: the top of the moved band plus its height.
    EXPECT_EQ(setting(kToolBarSection, QStringLiteral("BarHeight")).toInt(), top3 + moved.height());

    ASSERT_TRUE(startProgram());
    settle();
    // After the restart the break is rebuilt from the saved tops alone, and the first three bands
    // share the top row again.
    EXPECT_TRUE(main().toolBarBreak(bar(4)));
    EXPECT_GT(bar(4)->y(), bar(3)->y());
    EXPECT_EQ(bar(3)->y(), bar(1)->y());
    exitRun();
}

// Seeded layout: Bands2 and Bands3 both have top 29 and form a second row; Bands3Left 9 is less
// than Bands2Left 300, so bar(4) comes before bar(3) there, and Bands1Left 250 puts bar(2) after
// bar(1) in the first row.
TEST_F(ChromeTest, RefreshPutsTheBandsBackWhereTheLastExitLeftThem)
{
    // Last exit: "Формат" and "Вид" in a second row, "Вид" first.
    for (const auto &[key, value] : {std::pair{"Bands2Top", "29"},
                                     {"Bands2Left", "300"},
                                     {"Bands3Top", "29"},
                                     {"Bands3Left", "9"},
                                     {"Bands1Left", "250"},
                                     {"BarHeight", "56"}})
        writeSetting(kToolBarSection, QLatin1String(key), QLatin1String(value));
    ASSERT_TRUE(startProgram());
    settle();
    EXPECT_TRUE(main().toolBarBreak(bar(4)));
    EXPECT_LT(bar(4)->x(), bar(3)->x());
    EXPECT_EQ(bar(3)->y(), bar(4)->y());

    // Moved since: all in one row, the bands' order changed.
    main().removeToolBarBreak(bar(4));
    // Adding bar(1) to the top area again puts it at the end, so the current order differs from
    // the saved one.
    main().addToolBar(Qt::TopToolBarArea, bar(1));
    settle();
    ASSERT_EQ(bar(4)->y(), bar(1)->y());

    // N163 is the action behind the tool bar's refresh button; it restores the layout saved at the
    // last exit, not the current one, as the checks below show.
    trigger("N163");
    settle();
    EXPECT_TRUE(main().toolBarBreak(bar(4)));
    EXPECT_EQ(bar(2)->y(), bar(1)->y());
    EXPECT_LT(bar(1)->x(), bar(2)->x());
    EXPECT_EQ(bar(3)->y(), bar(4)->y());
    EXPECT_GT(bar(4)->y(), bar(1)->y());
    EXPECT_LT(bar(4)->x(), bar(3)->x());
    // A band switched off stays off through the refresh.
    trigger("N233");
    trigger("N163");
    EXPECT_TRUE(bar(3)->isHidden());
    EXPECT_FALSE(bar(4)->isHidden());
    exitRun();
}

TEST_F(ChromeTest, ViewSwitchesActAndStayInStepWithTheSettingsBoxes)
{
    ASSERT_TRUE(startProgram());
    main().show();
    // Builds a probe that captures the widget pointer now and reports whether it is currently not
    // hidden.
    auto shown = [](QWidget *w) { return std::function<bool()>([w] { return !w->isHidden(); }); };
    const struct
    {
        const char *item;
        const char *box;
        std::function<bool()> applied;
    } switches[] = {
        {"N229", "Visible", [this] { return !bar(1)->isHidden() && !bar(4)->isHidden(); }},
        {"N231", "VisibleFile", shown(bar(1))},
        {"N232", "VisibleEdit", shown(bar(2))},
        {"N233", "VisibleFormat", shown(bar(3))},
        {"N234", "VisibleView", shown(bar(4))},
        {"N19", "Hint", shown(main().findChild<QStatusBar *>(QStringLiteral("StatusBar2")))},
        {"N226", "Info", shown(main().findChild<QStatusBar *>(QStringLiteral("StatusBar1")))},
        {"N51", "StayOnTop", [this] { return main().windowFlags().testFlag(Qt::WindowStaysOnTopHint); }},
    };
    // For each switch three things must agree: the menu action's check state, the settings box's
    // check state and the visible effect. The loop checks that they agree at start, that
    // triggering the menu flips all three, and that clicking the box flips the action and the
    // effect back.
    for (const auto &s : switches) {
        SCOPED_TRACE(s.item);
        QAction *item = main().action(QLatin1String(s.item));
        auto *box = settingsWindow().findChild<QCheckBox *>(QLatin1String(s.box));
        ASSERT_NE(box, nullptr);
        const bool before = item->isChecked();
        EXPECT_EQ(box->isChecked(), before);
        EXPECT_EQ(s.applied(), before);

        item->trigger(); // the menu
        EXPECT_EQ(item->isChecked(), !before);
        EXPECT_EQ(box->isChecked(), !before);
        EXPECT_EQ(s.applied(), !before);

        box->click(); // the settings window
        EXPECT_EQ(item->isChecked(), before);
        EXPECT_EQ(s.applied(), before);
    }
    // Staying on top re-creates the window's frame; it stays shown.
    trigger("N51");
    EXPECT_TRUE(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(main().isVisible());
    closeAndExit();
    // The switch is stored under Form as "1" at exit.
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("StayOnTop")), QStringLiteral("1"));
}

// The three keys are exclusive flags in the Form section; popUps is whether pop-up hints are
// enabled, and hintLine is whether the status line shows the hint text.
TEST_F(ChromeTest, TheThreeHintModes)
{
    const struct
    {
        const char *key;
        bool popUps;
        bool hintLine;
    } modes[] = {
        {"HintOnStatusBar", false, true},
        {"HintStandart", true, false},
        {"HintAll", true, true},
    };
    for (const auto &mode : modes) {
        SCOPED_TRACE(mode.key);
        // All three keys are written on each pass, so exactly one of them is "1" for that run.
        for (const char *key : {"HintOnStatusBar", "HintStandart", "HintAll"})
            writeSetting(QStringLiteral("Form"), QLatin1String(key),
                         QLatin1String(qstrcmp(key, mode.key) == 0 ? "1" : "0"));
        ASSERT_TRUE(startProgram());
        auto *hintLine = main().findChild<QStatusBar *>(QStringLiteral("StatusBar2"));
        // Cleared so that any message seen afterwards can only come from the enter event.
        hintLine->clearMessage();
        // The pointer comes over the tool bar's "Обновить".
        QToolButton *button = nullptr;
        // The refresh button is found as the one whose default action is N163.
        for (QToolButton *b : bar(4)->findChildren<QToolButton *>()) {
            if (b->defaultAction() == main().action(QStringLiteral("N163")))
                button = b;
        }
        ASSERT_NE(button, nullptr);
        // A synthetic enter event at (2, 2) for local, window and screen position drives the hint
        // path without moving the real pointer.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(button, &enter);
        EXPECT_EQ(hintLine->currentMessage(),
                  mode.hintLine ? QStringLiteral("Обновить внешний вид программы с восстановлением некоторых "
                                                 "предыдущих настроек")
                                : QString());
        EXPECT_EQ(main().popUpHints(), mode.popUps);
        exitRun();
    }
}

TEST_F(ChromeTest, CloseAllWindowsClosesTheOthersInTheirOrder)
{
    ASSERT_TRUE(startProgram());
    QStringList closed;
    // Records the object name of each window that receives a Close event; it returns false, so the
    // close still goes ahead.
    struct Recorder : QObject
    {
        QStringList &log;
        explicit Recorder(QStringList &l) : log(l) {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                log << watched->objectName();
            return false;
        }
    } recorder(closed);
    // Windows are shown in this order, yet the expected close order below is ascending by form
    // number: Form2, Form3, Form9, Form15, Form18.
    const QStringList shown = {QStringLiteral("Form18"), QStringLiteral("Form3"), QStringLiteral("Form15"),
                               QStringLiteral("Form2"), QStringLiteral("Form9")};
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (shown.contains(w->objectName())) {
            w->show();
            w->installEventFilter(&recorder);
        }
    }
    trigger("N204");
    EXPECT_EQ(closed, QStringList({QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form9"),
                                   QStringLiteral("Form15"), QStringLiteral("Form18")}));
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (shown.contains(w->objectName())) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
    // The command closes the other windows only; the main window stays visible.
    EXPECT_TRUE(main().isVisible());
    exitRun();
}

TEST_F(ChromeTest, DefaultsLogsAndOpensTheResetWindowModally)
{
    ASSERT_TRUE(startProgram());
    // The reset window is found among the top-level windows by its object name Form4.
    QWidget *reset = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form4"))
            reset = w;
    ASSERT_NE(reset, nullptr);
    // The slider is set to 200 of 255, and the reset window's opacity is forced to 1.0, so the
    // later check shows that the command applied the slider's value.
    settingsWindow().findChild<QSlider *>(QStringLiteral("AlphaBlend"))->setValue(200);
    reset->setWindowOpacity(1.0);
    main().setHintMode(true, true);
    trigger("N57");
    EXPECT_EQ(mainLog().last(), QStringLiteral("Все настройки скинуты по умолчанию"));
    // The dialogs double records each window opened modally; Form4 must be the only one.
    EXPECT_EQ(services.dialogs.modalWindows, QStringList({QStringLiteral("Form4")}));
    // 200 / 255 is about 0.784.
    EXPECT_NEAR(reset->windowOpacity(), 200 / 255.0, 0.01) << "the opacity of the settings window's slider";
    exitRun();
}

TEST_F(ChromeTest, ProgramSubmenuMaximisesRestoresAndMinimises)
{
    // The saved normal geometry is what N208 must restore after the window has been maximised.
    writeSetting(QStringLiteral("Form"), QStringLiteral("Left"), QStringLiteral("40"));
    writeSetting(QStringLiteral("Form"), QStringLiteral("Top"), QStringLiteral("30"));
    writeSetting(QStringLiteral("Form"), QStringLiteral("Width"), QStringLiteral("700"));
    writeSetting(QStringLiteral("Form"), QStringLiteral("Height"), QStringLiteral("500"));
    ASSERT_TRUE(startProgram());
    trigger("N207");
    EXPECT_TRUE(main().isMaximized());

    trigger("N208");
    EXPECT_FALSE(main().isMaximized());
    EXPECT_EQ(main().pos(), QPoint(40, 30));
    EXPECT_EQ(main().size(), QSize(700, 500));

    // "Сворачивать в трей" is on by default: minimising hides to the tray.
    trigger("N209");
    EXPECT_TRUE(main().isHidden());
    EXPECT_TRUE(services.tray.visible);
    main().action(QStringLiteral("N196"))->trigger();
    EXPECT_TRUE(main().isVisible());

    // With the Tray box turned off, the same command minimises the window and leaves it visible.
    settingsWindow().findChild<QCheckBox *>(QStringLiteral("Tray"))->setChecked(false);
    trigger("N209");
    EXPECT_TRUE(main().isMinimized());
    EXPECT_TRUE(main().isVisible());
    exitRun();
}

TEST_F(ChromeTest, HelpOpensTheHelpFileOrSaysItIsMissing)
{
    ASSERT_TRUE(startProgram());
    trigger("N59");
    // N59 asks the desktop double to open Help.html from the program's folder, logs the start and
    // shows no message.
    EXPECT_EQ(services.desktop.opened, QList<QUrl>({QUrl::fromLocalFile(folder.path(QStringLiteral("Help.html")))}));
    EXPECT_EQ(mainLog().last(), QStringLiteral("Запуск справки"));
    EXPECT_TRUE(services.dialogs.messages.isEmpty());

    // The tray menu's "Справка" is the same command.
    main().action(QStringLiteral("N193"))->trigger();
    EXPECT_EQ(services.desktop.opened.size(), 2);

    // A desktop without a browser is said, not passed over in silence.
    services.desktop.result = false;
    trigger("N59");
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(services.dialogs.messages[0].kind, MessageKind::Error);

    services.dialogs.messages.clear();
    services.desktop.opened.clear();
    // Without the file nothing is opened; the log and the message both report that help is
    // missing.
    QFile::remove(folder.path(QStringLiteral("Help.html")));
    trigger("N59");
    EXPECT_TRUE(services.desktop.opened.isEmpty());
    EXPECT_EQ(mainLog().last(), QStringLiteral("Ошибка запуска справки!"));
    EXPECT_EQ(services.dialogs.texts(),
              QStringList({QStringLiteral("Справка не найдена! Обратитесь к разработчику!")}));
    exitRun();
}

TEST(ProductLinks, TheLetterIsOneMailtoAddressWithSubjectAndBody)
{
    // The letter is a mailto URL whose path is the contact address; once encoded it has no raw
    // spaces, and the body's CRLF line breaks appear as %0D%0A.
    const QUrl url = ProductLinks::letterUrl();
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), ProductLinks::contactAddress());
    const QByteArray encoded = url.toEncoded();
    EXPECT_FALSE(encoded.contains(' '));
    EXPECT_TRUE(encoded.contains("subject=Lettrix%201.8.0.105&body="));
    EXPECT_TRUE(encoded.contains("%0D%0A"));

    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Lettrix 1.8.0.105"));
    const QStringList lines =
        query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).split(QStringLiteral("\r\n"));
    // The body has 11 lines: 8 labelled fields, an empty line, a row of 42 asterisks, and a last
    // line that holds the contact address and the quoted program name with its version.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(0, 10),
              QStringList({QStringLiteral("Программа: Lettrix"), QStringLiteral("Версия: 1.8.0.105"),
                           QStringLiteral("Дата:"), QStringLiteral("Имя:"), QStringLiteral("Фамилия:"),
                           QStringLiteral("Ник:"), QStringLiteral("E-mail:"), QStringLiteral("Содержание:"), QString(),
                           QString(42, QLatin1Char('*'))}));
    EXPECT_TRUE(lines[10].contains(ProductLinks::contactAddress()));
    EXPECT_TRUE(lines[10].contains(QStringLiteral("\"Lettrix 1.8.0.105\"")));
}

TEST_F(ChromeTest, SiteAndLetterOpenInTheDesktopsPrograms)
{
    ASSERT_TRUE(startProgram());
    // N157 opens the site and MailToAuthor opens the letter; the desktop double must record both,
    // in that order.
    trigger("N157");
    trigger("MailToAuthor");
    EXPECT_EQ(services.desktop.opened, QList<QUrl>({ProductLinks::siteUrl(), ProductLinks::letterUrl()}));
    exitRun();
}

} // namespace
