/*
 * Covers the informational windows opened from main-window commands: the tip of the day, about,
 * system information, version history and licence. Tests prepare files and settings in the program
 * folder before startProgram and trigger commands by action name. They read results from the
 * windows' controls, the log, the settings written at exit and the fixture's services. Those
 * services record dialogs, modal openings, save requests and clipboard content. Only the
 * SystemSummary test needs no program run; it checks the conversion of memory and system figures
 * into display lines.
 */
#include "tool_window_fixture.h"

#include "tools/AboutWindow.h"
#include "tools/HistoryWindow.h"
#include "tools/LicenseWindow.h"
#include "tools/LogoWidget.h"
#include "tools/SystemInfoWindow.h"
#include "tools/SystemSummary.h"
#include "tools/TipWindow.h"
#include "ui/WindowLook.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

const QString kForm = QStringLiteral("Form");

class InformationWindowsTest : public ToolWindowFixture
{
protected:
    // Tips are written as Windows-1251 text, one tip per CRLF-ended line.
    void writeTips(const char16_t *text) { folder.write(QStringLiteral("Files/Hints.lxd"), TextCodec::toCp1251(text)); }
    TipWindow &tips() { return *context->forms.tip; }
    QString tip() { return tips().tipText()->text(); }
    void click(QWidget *window, const char *name) { control<QPushButton>(window, name)->click(); }
};

TEST_F(InformationWindowsTest, EachCommandLogsAndOpensItsWindowModalOrNot)
{
    // Written before start, so every window opened below is expected to take an alpha of 160.
    writeSetting(kForm, QStringLiteral("AlphaBlend"), QStringLiteral("160"));
    ASSERT_TRUE(startProgram());
    struct Opening
    {
        const char *command;
        QWidget *window;
        const char16_t *logLine;
        bool modal;
    };
    const Opening openings[] = {
        {"N197", context->forms.tip, u"Запуск подсказки дня...", false},
        {"N17", context->forms.about, u"Просмотр информации о программе", true},
        {"N128", context->forms.systemInfo, u"Просмотр сведений о системе", true},
        {"N114", context->forms.history, u"Просмотр истории версий", false},
        {"N113", context->forms.license, u"Просмотр лицензии", false},
    };
    // A modal opening is recorded by object name in services.dialogs.modalWindows. The list is
    // cleared before each command so it holds only that command's opening. Non-modal windows must
    // not appear there, and each is closed so the next round starts with none open.
    for (const Opening &o : openings) {
        SCOPED_TRACE(o.command);
        EXPECT_TRUE(main().action(QLatin1String(o.command))->isEnabled());
        services.dialogs.modalWindows.clear();
        trigger(o.command);
        EXPECT_EQ(lastLogEntry(), QString::fromUtf16(o.logLine));
        EXPECT_EQ(windowAlpha(o.window), 160);
        if (o.modal) {
            EXPECT_EQ(services.dialogs.modalWindows, QStringList{o.window->objectName()});
        } else {
            EXPECT_TRUE(services.dialogs.modalWindows.isEmpty());
            EXPECT_TRUE(o.window->isVisible());
            o.window->close();
        }
    }
    // The tray menu's "О программе" is the same command.
    services.dialogs.modalWindows.clear();
    // The opening is recorded under the object name Form2.
    trigger("N192");
    EXPECT_EQ(services.dialogs.modalWindows, QStringList{QStringLiteral("Form2")});
    exitRun();
}

TEST_F(InformationWindowsTest, TipsWrapAroundAndTheIndexReachedIsStoredAtExit)
{
    writeTips(u"первая\r\nвторая\r\nтретья\r\n");
    writeSetting(kForm, QStringLiteral("Startup"), QStringLiteral("2"));
    ASSERT_TRUE(startProgram());
    // Before the command, the tip label still holds its welcome text.
    EXPECT_EQ(tip(), QStringLiteral("Добро пожаловать в Подсказку дня!"));
    trigger("N197");
    // The stored index 2 counts from zero, so it selects the third line.
    EXPECT_EQ(tip(), QStringLiteral("третья"));
    EXPECT_FALSE(control<QPushButton>(&tips(), "PreviousButton")->isEnabled());
    // Next from the last tip wraps to the first, and Previous becomes enabled only after that.
    click(&tips(), "NextButton");
    EXPECT_EQ(tip(), QStringLiteral("первая"));
    EXPECT_TRUE(control<QPushButton>(&tips(), "PreviousButton")->isEnabled());
    // Previous right after the wrap keeps the first tip. The final Next moves to index 1, which
    // closeAndExit writes back.
    click(&tips(), "PreviousButton");
    EXPECT_EQ(tip(), QStringLiteral("первая"));
    click(&tips(), "NextButton");
    closeAndExit();
    EXPECT_EQ(setting(kForm, QStringLiteral("Startup")), QStringLiteral("1"));
}

TEST_F(InformationWindowsTest, AMissingTipsFileShowsItsErrorLine)
{
    // Without Hints.lxd, every tip is the error line, including the one shown after Next.
    QFile::remove(folder.path(QStringLiteral("Files/Hints.lxd")));
    ASSERT_TRUE(startProgram());
    trigger("N197");
    EXPECT_TRUE(tip().startsWith(QStringLiteral("Ошибка доступа к файлу!")));
    click(&tips(), "NextButton");
    EXPECT_TRUE(tip().startsWith(QStringLiteral("Ошибка доступа к файлу!")));
    exitRun();
}

TEST_F(InformationWindowsTest, AStoredTipIndexThatIsNoNumberKeepsTheWindowClosed)
{
    writeSetting(kForm, QStringLiteral("Startup"), QStringLiteral("abc"));
    ASSERT_TRUE(startProgram());
    // A stored index that is not an integer stops the opening with the conversion error, and the
    // value is written back unchanged at exit.
    trigger("N197");
    EXPECT_FALSE(tips().isVisible());
    EXPECT_EQ(services.dialogs.texts(), QStringList{QStringLiteral("'abc' is not a valid integer value")});
    closeAndExit();
    EXPECT_EQ(setting(kForm, QStringLiteral("Startup")), QStringLiteral("abc"));
}

TEST_F(InformationWindowsTest, AWindowNeverOpenedLeavesTheStoredTipAlone)
{
    // The window is never opened, so the stored index 5 is the same after exit.
    writeSetting(kForm, QStringLiteral("Startup"), QStringLiteral("5"));
    ASSERT_TRUE(startProgram());
    closeAndExit();
    EXPECT_EQ(setting(kForm, QStringLiteral("Startup")), QStringLiteral("5"));
}

TEST(SystemSummary, ShowsKilobytesTheLoadAndTheBar)
{
    MemoryStatus memory;
    // Worked figures: 2 << 30 bytes divided by 1024 gives 2097152 KB. 1023 bytes of free swap
    // truncate to 0 KB. 1 << 47 bytes give 137438953472 KB, and taking away 100 << 20 bytes
    // removes 102400 KB.
    memory.totalPhysical = quint64(2) << 30;
    memory.availablePhysical = quint64(1) << 30;
    memory.totalSwap = quint64(4) << 30;
    memory.availableSwap = 1023; // below one KB
    memory.totalVirtual = quint64(1) << 47;
    memory.availableVirtual = (quint64(1) << 47) - (quint64(100) << 20);
    memory.loadPercent = 50;
    // The 60-character user name is cut to 49. OsVersion {6, 1, 0x10005, "Debian"} is expected as
    // "6.1 (5.Debian)", so only 5 of 0x10005 appears.
    const SystemSummary s = SystemSummary::of(memory, {6, 1, 0x10005, QStringLiteral("Debian")}, QString(60, u'u'));
    EXPECT_EQ(s.memoryLines,
              QStringList({QStringLiteral("2097152 KB"), QStringLiteral("1048576 KB"), QStringLiteral("4194304 KB"),
                           QStringLiteral("0 KB"), QStringLiteral("137438953472 KB"), QStringLiteral("137438851072 KB"),
                           QStringLiteral("50 %")}));
    // The bar's maximum is the total physical memory in KB. Its value here is 1048576 KB, which
    // equals both the free and the used amount.
    EXPECT_EQ(s.barMaximum, 2097152);
    EXPECT_EQ(s.barValue, 1048576);
    EXPECT_EQ(s.os, QStringLiteral("6.1 (5.Debian)"));
    EXPECT_EQ(s.user.size(), 49);
    // A default OsVersion yields an empty OS line.
    EXPECT_TRUE(SystemSummary::of(memory, OsVersion{}, QString()).os.isEmpty());
}

TEST_F(InformationWindowsTest, SystemInformationRefreshesWhileShownOnly)
{
    services.system.memoryStatus.totalPhysical = quint64(2) << 30;
    services.system.memoryStatus.availablePhysical = quint64(1) << 30;
    services.system.memoryStatus.loadPercent = 50;
    ASSERT_TRUE(startProgram());
    SystemInfoWindow &window = *context->forms.systemInfo;
    // The refresh timer runs only while the window is shown, and fires every 500 ms.
    EXPECT_FALSE(window.refreshTimer()->isActive());
    window.show();
    EXPECT_TRUE(window.refreshTimer()->isActive());
    EXPECT_EQ(window.refreshTimer()->interval(), 500);
    EXPECT_EQ(control<QLabel>(&window, "Value1")->text(), QStringLiteral("2097152 KB"));
    EXPECT_EQ(control<QLabel>(&window, "Value7")->text(), QStringLiteral("50 %"));
    EXPECT_EQ(control<QProgressBar>(&window, "ProgressBar1")->value(), 1048576);
    // The user name and OS text come from services.system as the fixture sets it up.
    EXPECT_EQ(control<QLabel>(&window, "UserName")->text(), QStringLiteral("tester"));
    EXPECT_EQ(control<QLabel>(&window, "OsVersion")->text(), QStringLiteral("6.1 (0.Debian GNU/Linux 12 (bookworm))"));

    // 512 << 20 bytes is 524288 KB. refresh is called directly rather than waiting for the timer.
    services.system.memoryStatus.availablePhysical = quint64(512) << 20;
    window.refresh();
    EXPECT_EQ(control<QLabel>(&window, "Value2")->text(), QStringLiteral("524288 KB"));
    window.close();
    EXPECT_FALSE(window.refreshTimer()->isActive());
    exitRun();
}

TEST_F(InformationWindowsTest, HistoryAndLicenceShowTheirTextsAndSaveThemByFileType)
{
    ASSERT_TRUE(startProgram());
    trigger("N114");
    const QString history = context->forms.history->textArea()->toPlainText();
    EXPECT_TRUE(history.startsWith(QStringLiteral("1 ноября 2006 года (1.8.0.105):\n- ")));
    // Every paragraph is a heading in the designed form followed by "- " lines.
    const QRegularExpression heading(QStringLiteral("^\\d{1,2} [а-я]+ \\d{4} года \\(\\d+\\.\\d+\\.\\d+\\.\\d+\\):$"));
    for (const QString &block : history.split(QStringLiteral("\n\n"))) {
        const QStringList lines = block.split(QLatin1Char('\n'));
        EXPECT_TRUE(heading.match(lines.first()).hasMatch()) << lines.first().toStdString();
        for (qsizetype k = 1; k < lines.size(); ++k)
            EXPECT_TRUE(lines[k].startsWith(QStringLiteral("- "))) << lines[k].toStdString();
    }
    EXPECT_TRUE(context->forms.history->textArea()->isReadOnly());

    trigger("N113");
    LicenseWindow &licence = *context->forms.license;
    EXPECT_TRUE(licence.textArea()->toPlainText().startsWith(QStringLiteral("ПОЖАЛУЙСТА, ВНИМАТЕЛЬНО ПРОЧТИТЕ ЭТО")));
    EXPECT_EQ(control<QPushButton>(&licence, "SaveButton")->toolTip(), QStringLiteral("Сохранить лицензию в файл"));

    // Results are handed out in order, one per save request: the licence save gets the first and
    // the history save the second. With the last field 1, the name "h.txt" is expected as the file
    // h.txt.txt; with 4, "Лицензия" is kept as given.
    services.dialogs.saveResults = {FileDialogResult{true, folder.path(QStringLiteral("Лицензия")), 4},
                                    FileDialogResult{true, folder.path(QStringLiteral("h.txt")), 1}};
    click(&licence, "SaveButton");
    control<QAction>(context->forms.history, "SaveItem")->trigger();
    ASSERT_EQ(services.dialogs.saveRequests.size(), 2);
    EXPECT_EQ(services.dialogs.saveRequests[0].title, QStringLiteral("Lettrix - Сохранить лицензию как:"));
    EXPECT_EQ(services.dialogs.saveRequests[0].fileName, QStringLiteral("Лицензия"));
    EXPECT_EQ(services.dialogs.saveRequests[1].title, QStringLiteral("Lettrix - Сохранить историю версий как:"));
    EXPECT_EQ(services.dialogs.saveRequests[1].fileName, QStringLiteral("История версий"));
    const QByteArray saved = folder.read(QStringLiteral("Лицензия"));
    EXPECT_TRUE(saved.startsWith(TextCodec::toCp1251(u"ПОЖАЛУЙСТА, ВНИМАТЕЛЬНО ПРОЧТИТЕ ЭТО")));
    // The saved licence is Windows-1251 text with CRLF line ends.
    EXPECT_TRUE(saved.contains("\r\n"));
    EXPECT_FALSE(folder.read(QStringLiteral("h.txt.txt")).isEmpty());

    // Copy All puts the whole licence text on services.clipboard.
    control<QAction>(&licence, "CopyAllItem")->trigger();
    EXPECT_EQ(services.clipboard.content, licence.textArea()->toPlainText());
    exitRun();
}

TEST_F(InformationWindowsTest, TheLogoIsDrawnAtItsSizeAndSharpAtTwiceTheScale)
{
    ASSERT_TRUE(startProgram());
    AboutWindow &about = *context->forms.about;
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    LogoWidget *logo = about.logo();
    EXPECT_EQ(logo->size(), QSize(473, 279));
    EXPECT_EQ(logo->toolTip(), QStringLiteral("Логотип программы (двойной щелчок - закрыть окно)"));
    // Drawn anew at twice the scale, not a small picture scaled up: the
    // doubled rendering differs from the plain one blown up pixel by pixel.
    const auto render = [logo](int scale) {
        // Each render makes an ARGB image of the logo size times scale, with that device pixel
        // ratio, so the logo paints at its logical size either way.
        QImage image(logo->size() * scale, QImage::Format_ARGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        logo->render(&image);
        return image;
    };
    const QImage sharp = render(2);
    // The 1x image is enlarged by nearest-neighbour scaling, so each of its 2x2 blocks repeats one
    // pixel.
    const QImage blownUp = render(1).scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int differing = 0;
    // Only the top-left pixel of each 2x2 block is compared. More than 200 of them must differ.
    for (int y = 0; y < sharp.height(); y += 2) {
        for (int x = 0; x < sharp.width(); x += 2)
            differing += sharp.pixel(x, y) != blownUp.pixel(x, y) ? 1 : 0;
    }
    EXPECT_GT(differing, 200);

    about.show();
    // A double click on the logo closes the about window.
    QTest::mouseDClick(logo, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    exitRun();
}

} // namespace
