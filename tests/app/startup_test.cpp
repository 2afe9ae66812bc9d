/*
 * Checks the start-up sequence and what each run stores: the windows are created once in a fixed
 * order while the splash advances by 10 per window, the main window paints before the rest exist
 * and before Timer1 runs, no command is greyed too early, a tray-only start, a close asked before
 * the other windows exist, the 29th's splash, the run counters, the view switches and font, the
 * window geometry, a missing log, and opening a file given on the command line. StartWatch, an
 * application-wide event filter installed only around startProgram, captures the state at the main
 * window's first paint. The fixture's now fixes the clock used in dates and log stamps.
 */
#include "support/ProgramFixture.h"

#include "base/CommandRegistry.h"
#include "config/IniFile.h"
#include "documents/Document.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

using StartupTest = ProgramFixture;

// Section of the settings file that holds the main window's keys.
const QString kForm = QStringLiteral("Form");

// Watches the whole start: which windows exist when the main window paints
// for the first time, and whether it is hidden again before the start ends.
class StartWatch : public QObject
{
public:
    // Sorted names of the top-level windows called Form plus a number, or SplashForm, at the main
    // window's first paint; while it is empty the first paint has not happened yet.
    QStringList windowsAtFirstPaint;
    // Starts true, so a start in which no first paint is seen fails the check that the timer was
    // not yet running.
    bool timer1ActiveAtFirstPaint = true;
    // Counts every Hide event of the main window during the whole start.
    int mainHidden = 0;
    // Run once, right at the main window's first paint.
    std::function<void(QWidget &)> atFirstPaint;

protected:
    // Only the widget named Form1 is watched; returning false lets every event go on to its
    // target.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->objectName() != QLatin1String("Form1") || !watched->isWidgetType())
            return false;
        auto *main = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Hide)
            ++mainHidden;
        // Form1 always matches the pattern, so the list is never empty after the first paint, and
        // this block runs only once.
        if (event->type() == QEvent::Paint && windowsAtFirstPaint.isEmpty()) {
            static const QRegularExpression windowName(QStringLiteral("^(Form\\d+|SplashForm)$"));
            for (const QWidget *window : QApplication::topLevelWidgets()) {
                if (windowName.match(window->objectName()).hasMatch())
                    windowsAtFirstPaint << window->objectName();
            }
            windowsAtFirstPaint.sort();
            timer1ActiveAtFirstPaint = main->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive();
            if (atFirstPaint)
                atFirstPaint(*main);
        }
        return false;
    }
};

TEST_F(StartupTest, CreatesEveryWindowOnceInTheFixedOrderBehindTheSplash)
{
    ASSERT_TRUE(startProgram());
    // All 18 windows, each created once, with the main window first.
    EXPECT_EQ(program->creationOrder(),
              QStringList({QStringLiteral("Form1"), QStringLiteral("Form18"), QStringLiteral("Form17"),
                           QStringLiteral("Form16"), QStringLiteral("Form15"), QStringLiteral("Form14"),
                           QStringLiteral("Form13"), QStringLiteral("Form12"), QStringLiteral("Form2"),
                           QStringLiteral("Form3"), QStringLiteral("Form4"), QStringLiteral("Form5"),
                           QStringLiteral("Form6"), QStringLiteral("Form7"), QStringLiteral("Form8"),
                           QStringLiteral("Form9"), QStringLiteral("Form10"), QStringLiteral("Form11")}));
    // One splash step per window: 18 windows, positions 10 to 180.
    EXPECT_EQ(program->splashPositions(),
              QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180}));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Новый - Lettrix v1.8.0.105"));
    EXPECT_TRUE(main().isVisible());
    closeAndExit();
}

TEST_F(StartupTest, TheMainWindowPaintsBeforeTheOtherWindowsAreCreatedAndTicks)
{
    StartWatch watch;
    qApp->installEventFilter(&watch);
    ASSERT_TRUE(startProgram());
    qApp->removeEventFilter(&watch);
    // Only the splash and the main window: the rest come after its first frame.
    EXPECT_EQ(watch.windowsAtFirstPaint, QStringList({QStringLiteral("Form1"), QStringLiteral("SplashForm")}));
    EXPECT_FALSE(watch.timer1ActiveAtFirstPaint);
    EXPECT_EQ(program->creationOrder().size(), 18);
    EXPECT_NE(context->forms.floating, nullptr);
    EXPECT_TRUE(main().timer(1)->isActive());
    EXPECT_EQ(watch.mainHidden, 0);
    closeAndExit();
}

TEST_F(StartupTest, TheFirstFrameGreysNoCommandThatALaterWindowMayStillBind)
{
    StartWatch watch;
    QStringList greyedUnbound;
    watch.atFirstPaint = [&](QWidget &window) {
        const CommandRegistry &registry = static_cast<MainWindow &>(window).commandRegistry();
        for (const QAction *action : registry.actions()) {
            // A visible, disabled action that no window has bound yet may still be bound by a
            // window created later, so greying it at the first frame would be premature.
            if (!action->isEnabled() && action->isVisible() && !registry.isBound(action->objectName()))
                greyedUnbound << action->objectName();
        }
    };
    qApp->installEventFilter(&watch);
    ASSERT_TRUE(startProgram());
    qApp->removeEventFilter(&watch);
    // The later windows have not bound theirs yet.
    EXPECT_TRUE(greyedUnbound.isEmpty()) << greyedUnbound.join(u' ').toStdString();
    closeAndExit();
}

TEST_F(StartupTest, ATrayOnlyWindowIsShownWithoutATaskBarButtonFromItsFirstFrame)
{
    // These Tray settings make the start tray-only, as the test's name states: the window must
    // carry Qt::Tool from its first paint and never be hidden during the start.
    writeSetting(QStringLiteral("Tray"), QStringLiteral("Visible1"), QStringLiteral("0"));
    writeSetting(QStringLiteral("Tray"), QStringLiteral("Visible3"), QStringLiteral("1"));
    StartWatch watch;
    bool toolAtFirstPaint = false;
    watch.atFirstPaint = [&](QWidget &main) { toolAtFirstPaint = main.windowFlags().testFlag(Qt::Tool); };
    qApp->installEventFilter(&watch);
    ASSERT_TRUE(startProgram());
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(toolAtFirstPaint);
    // Never shown with a button first and re-created without it.
    EXPECT_EQ(watch.mainHidden, 0);
    EXPECT_TRUE(main().windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(services.tray.visible);
    closeAndExit();
}

TEST_F(StartupTest, ACloseAskedBeforeTheOtherWindowsExistIsAnsweredByThemAfterwards)
{
    // With "При закрытии сворачивать в трей" the settings window turns the
    // close into hiding to the tray; asked before it existed, the close must
    // wait for it instead of ending the program.
    writeSetting(QStringLiteral("Tray"), QStringLiteral("TrayClose"), QStringLiteral("1"));
    StartWatch watch;
    // The close is posted at the first paint, before the settings window exists; it is handled
    // only after all 18 windows are created, and then hides the window to the tray instead of
    // ending the program.
    watch.atFirstPaint = [](QWidget &main) { QCoreApplication::postEvent(&main, new QCloseEvent); };
    qApp->installEventFilter(&watch);
    ASSERT_TRUE(startProgram());
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(program->creationOrder().size(), 18);
    EXPECT_TRUE(main().isVisible());
    // The hiding happens later, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().isHidden(); }));
    EXPECT_FALSE(program->exitRequested());
    EXPECT_TRUE(services.tray.visible);
    exitRun();
}

TEST_F(StartupTest, TheSplashCelebratesOnlyOnThe29th)
{
    const struct
    {
        QDate day;
        bool birthday;
    } cases[] = {{QDate(2026, 12, 29), true}, {QDate(2026, 2, 28), false}, {QDate(2026, 12, 1), false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString().toStdString());
        now = QDateTime(c.day, QTime(9, 0));
        ASSERT_TRUE(startProgram());
        EXPECT_EQ(program->splashBirthdayShown(), c.birthday);
        closeAndExit();
    }
}

TEST_F(StartupTest, StartCountsEveryRunAndFirstIsWrittenOnce)
{
    // Kept: a log that is not kept is emptied at exit.
    writeSetting(kForm, QStringLiteral("Log1"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    closeAndExit();
    EXPECT_EQ(setting(kForm, QStringLiteral("Start")), QStringLiteral("1"));
    // The first run stamps First with the fixture's time; the second run, three days later, raises
    // Start to 2, keeps First, and writes Date 15.12.2026, which is 12 plus 3 days.
    EXPECT_EQ(setting(kForm, QStringLiteral("First")), QStringLiteral("12.12.2026 в 10:30:15"));

    now = now.addDays(3);
    ASSERT_TRUE(startProgram());
    closeAndExit();
    EXPECT_EQ(setting(kForm, QStringLiteral("Start")), QStringLiteral("2"));
    EXPECT_EQ(setting(kForm, QStringLiteral("First")), QStringLiteral("12.12.2026 в 10:30:15"));
    EXPECT_EQ(setting(kForm, QStringLiteral("Date")), QStringLiteral("15.12.2026"));
    EXPECT_EQ(setting(kForm, QStringLiteral("Time")), QStringLiteral("10:30:15"));
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")),
              QStringList({QStringLiteral("Запуск программы"), QStringLiteral("Закрытие программы"),
                           QStringLiteral("Запуск программы"), QStringLiteral("Закрытие программы")}));
    // The log file is written in CP1251, and each line begins with the date and time stamp.
    EXPECT_TRUE(
        folder.read(QStringLiteral("Temp/Log.log")).startsWith(TextCodec::toCp1251(u"12.12.2026 в 10:30:15 - ")));
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
}

TEST_F(StartupTest, ViewSwitchesAndFontComeBackAfterARestart)
{
    // Each switch is seeded and must be applied at start and written back unchanged at exit,
    // together with the font.
    writeSetting(kForm, QStringLiteral("Perenos"), QStringLiteral("0"));
    writeSetting(kForm, QStringLiteral("ReadOnly"), QStringLiteral("1"));
    writeSetting(kForm, QStringLiteral("PlainTextFalse"), QStringLiteral("0"));
    writeSetting(kForm, QStringLiteral("PlainTextTrue"), QStringLiteral("1"));
    writeSetting(QStringLiteral("Font"), QStringLiteral("Name"), QStringLiteral("DejaVu Serif"));
    writeSetting(QStringLiteral("Font"), QStringLiteral("Size"), QStringLiteral("14"));
    ASSERT_TRUE(startProgram());
    EXPECT_FALSE(main().document().wordWrap());
    EXPECT_TRUE(main().document().isReadOnly());
    EXPECT_TRUE(main().document().isPlainTextMode());
    EXPECT_EQ(main().document().richEdit()->currentFont().pointSize(), 14);
    closeAndExit();
    EXPECT_EQ(setting(kForm, QStringLiteral("Perenos")), QStringLiteral("0"));
    EXPECT_EQ(setting(kForm, QStringLiteral("ReadOnly")), QStringLiteral("1"));
    EXPECT_EQ(setting(kForm, QStringLiteral("PlainTextTrue")), QStringLiteral("1"));
    EXPECT_EQ(setting(kForm, QStringLiteral("PlainTextFalse")), QStringLiteral("0"));
    EXPECT_EQ(setting(QStringLiteral("Font"), QStringLiteral("Name")), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(setting(QStringLiteral("Font"), QStringLiteral("Size")), QStringLiteral("14"));
    EXPECT_EQ(setting(QStringLiteral("Font"), QStringLiteral("Color")), QStringLiteral("-16777208"));
    EXPECT_EQ(setting(QStringLiteral("Tool Bar"), QStringLiteral("BarHeight")), QStringLiteral("29"));
}

TEST_F(StartupTest, GeometryIsWrittenOnlyInTheNormalState)
{
    writeSetting(kForm, QStringLiteral("Width"), QStringLiteral("700"));
    writeSetting(kForm, QStringLiteral("Height"), QStringLiteral("500"));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(main().width(), 700);
    main().resize(800, 600);
    // The window is maximised at exit, so the normal width of 700 stays saved and the size of 800
    // is not written.
    main().showMaximized();
    closeAndExit();
    EXPECT_EQ(setting(kForm, QStringLiteral("Width")), QStringLiteral("700"));

    ASSERT_TRUE(startProgram());
    // In the normal state the new size is written at exit.
    main().resize(820, 610);
    closeAndExit();
    EXPECT_EQ(setting(kForm, QStringLiteral("Width")), QStringLiteral("820"));
    EXPECT_EQ(setting(kForm, QStringLiteral("Height")), QStringLiteral("610"));
}

TEST_F(StartupTest, AMissingMainLogIsReportedAndNeverCreated)
{
    QFile::remove(folder.path(QStringLiteral("Temp/Log.log")));
    ASSERT_TRUE(startProgram());
    closeAndExit();
    const QString missing = QStringLiteral(
        "Файл лога не найден! Исправьте проблему (распакуйте архив Temp Files.rar) или отключите ведение лога "
        "(Меню => Справка => Редактор логов => Вести лог...)!");
    // Over one run the missing log is reported twice with the same text, and the file is never
    // created.
    EXPECT_EQ(services.dialogs.texts(), QStringList({missing, missing}));
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("Temp/Log.log"))));
}

TEST_F(StartupTest, CommandLineFileOpensDirectlyOrThroughTheBuffer)
{
    folder.write(QStringLiteral("my letter.txt"), TextCodec::toCp1251(u"Здравствуй,\r\nдруг!\r\n"));
    const QString path = folder.path(QStringLiteral("my letter.txt"));
    writeSetting(kForm, QStringLiteral("Log1"), QStringLiteral("1"));
    writeSetting(kForm, QStringLiteral("Log2"), QStringLiteral("1"));
    // The file must load the same way whether it is opened directly or through the buffer: its
    // CRLF line breaks become \n, the document is unmodified, the path appears in the title,
    // Reopen and Reopen1.
    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "directly" : "through Memo1");
        writeSetting(kForm, QStringLiteral("OpenInR"), direct ? QStringLiteral("1") : QStringLiteral("0"));
        ASSERT_TRUE(startProgram({path}));
        EXPECT_EQ(main().document().plainText(), QStringLiteral("Здравствуй,\nдруг!\n"));
        EXPECT_EQ(main().document().path(), path);
        EXPECT_FALSE(main().document().isModified());
        EXPECT_EQ(main().windowTitle(), path + QStringLiteral(" - Lettrix v1.8.0.105"));
        EXPECT_EQ(setting(QStringLiteral("File"), QStringLiteral("Reopen")), path);
        EXPECT_EQ(setting(QStringLiteral("File"), QStringLiteral("Reopen1")), path);
        // The working copy is written asynchronously; waiting for it first keeps the comparison
        // with Temp.lxd from racing.
        main().commands().waitForWorkingCopy();
        EXPECT_EQ(folder.read(QStringLiteral("Files/Temp.lxd")), main().document().editorContent());
        closeAndExit();
    }
    // Two runs that each opened the file count Open as 2 and add two lines to the open log.
    EXPECT_EQ(setting(kForm, QStringLiteral("Open")), QStringLiteral("2"));
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Open.log")),
              QStringList({QStringLiteral("Открыт файл: ") + path, QStringLiteral("Открыт файл: ") + path}));
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).at(0), QStringLiteral("Запуск программы"));
}

TEST_F(StartupTest, AnUnreadableCommandLineFileLeavesANewDocument)
{
    // A path that cannot be read leaves a new document, and its one message names the file.
    ASSERT_TRUE(startProgram({folder.path(QStringLiteral("no such file.txt"))}));
    EXPECT_TRUE(main().document().isNew());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Новый - Lettrix v1.8.0.105"));
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_TRUE(services.dialogs.messages[0].text.contains(QStringLiteral("no such file.txt")));
    closeAndExit();
    // Nothing was opened, so the Open counter is never written.
    EXPECT_EQ(setting(kForm, QStringLiteral("Open")), QStringLiteral("<absent>"));
}

} // namespace
