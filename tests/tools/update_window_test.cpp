/*
 * Tests the update information parser and the update window. UpdateInfo reads the version, date,
 * size, setup link and news from a CP1251 text file kept as Files/New.lxd. The window shows that
 * file, fetches a fresh copy from the server named in the Update settings, and downloads the setup
 * program that the link points to. Network cases run against a LoopbackHttpServer whose paths
 * answer normally, redirect, or are marked to break off or to stall, and each case starts and
 * exits its own program run. waitForTransfer() blocks until the window's transfer stops before the
 * final status, colour, stored file and button states are checked.
 */
#include "tool_window_fixture.h"

#include "config/TextCodec.h"
#include "support/LoopbackHttpServer.h"
#include "tools/UpdateDownload.h"
#include "tools/UpdateInfo.h"
#include "tools/UpdateWindow.h"
#include "ui/WindowLook.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

// The status colours: green for a new version, olive for no new version, red for a failed
// transfer.
const QColor kGreen(0, 0x80, 0);
const QColor kOlive(0x80, 0x80, 0);
const QColor kRed(0xFF, 0, 0);

// Builds an information file: the version, a date line, the size, the setup link and two lines of
// news, each ended with CRLF. The default link points at port 1 on the loopback address.
QByteArray information(const char16_t *version, const QString &setupUrl = u"http://127.0.0.1:1/setup.exe"_s)
{
    return TextCodec::toCp1251(QString::fromUtf16(version) + u"\r\n13.12.2026\r\n2,5 МБ\r\n"_s + setupUrl +
                               u"\r\nЧто нового:\r\n- всё.\r\n"_s);
}

TEST(UpdateInfo, AnyOtherVersionTextIsOfferedAndMissingLinesReadEmpty)
{
    struct Case
    {
        const char16_t *text;
        bool offered;
    };
    const Case cases[] = {
        {u"1.8.0.105\n", false}, {u"1.8.0.104\n", true}, // older, still "new"
        {u"1.8.0.105 \n", true},                         // a trailing space differs
        {u"1.9.0.0\n", true},    {u"", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(UpdateInfo::fromText(QString::fromUtf16(c.text)).offersNewVersion(), c.offered);
    }

    const UpdateInfo whole = UpdateInfo::fromText(u"1.9\nвчера\n1 МБ\nhttp://x/s.exe\nпервая\nвторая\n"_s);
    EXPECT_EQ(whole.date, u"вчера"_s);
    EXPECT_EQ(whole.size, u"1 МБ"_s);
    EXPECT_EQ(whole.setupUrl, u"http://x/s.exe"_s);
    // Lines after the setup link are joined with "\n" as the news, and the trailing newline is
    // dropped.
    EXPECT_EQ(whole.news, u"первая\nвторая"_s);

    const UpdateInfo shortFile = UpdateInfo::fromText(u"1.9\nвчера\n"_s);
    // A file that stops after the date leaves every later field empty.
    EXPECT_EQ(shortFile.size, QString());
    EXPECT_EQ(shortFile.setupUrl, QString());
    EXPECT_EQ(shortFile.news, QString());
}

class UpdateWindowTest : public ToolWindowFixture
{
protected:
    UpdateWindow &window() { return *context->forms.update; }
    QString label(const char *name) { return control<QLabel>(&window(), name)->text(); }
    QPushButton *button(const char *name) { return control<QPushButton>(&window(), name); }
    void waitForTransfer()
    {
        // Waits up to 10 seconds for the transfer to stop while events keep being processed.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window().transfer().isRunning(); }, 10000));
    }
};

TEST_F(UpdateWindowTest, OpeningLogsTakesTheMainWindowsOpacityAndReadsTheStoredInformation)
{
    folder.write(u"Files/New.lxd"_s, information(u"1.9.0.0"));
    writeSetting(u"Form"_s, u"AlphaBlend"_s, u"200"_s);
    ASSERT_TRUE(startProgram());
    setWindowAlpha(&main(), 150);
    trigger("N219");
    EXPECT_EQ(lastLogEntry(), u"Запуск модуля обновления"_s);
    EXPECT_TRUE(window().isVisible());
    // The window takes the main window's opacity of 150, not the stored AlphaBlend value of 200.
    EXPECT_EQ(windowAlpha(&window()), 150);
    EXPECT_EQ(label("CurrentVersionLabel"), u"Текущая версия: 1.8.0.105"_s);
    EXPECT_EQ(label("PublishedVersionLabel"), u"1.9.0.0"_s);
    EXPECT_EQ(label("DateLabel"), u"Дата выхода: 13.12.2026"_s);
    EXPECT_EQ(label("SizeLabel"), u"Размер установочного модуля: 2,5 МБ"_s);
    EXPECT_EQ(control<QPlainTextEdit>(&window(), "Memo1")->toPlainText(), u"Что нового:\n- всё."_s);
    EXPECT_EQ(window().status(), u"Статус: Не активна..."_s);
    EXPECT_TRUE(button("BitBtn2")->isEnabled());
}

TEST_F(UpdateWindowTest, OnShowTheVersionTestNeedsNewsAndAMissingFileIsReported)
{
    folder.write(u"Files/New.lxd"_s, TextCodec::toCp1251(u"1.9.0.0\r\nдата\r\n1 МБ\r\nhttp://x/s.exe\r\n"));
    ASSERT_TRUE(startProgram());
    trigger("N219");
    EXPECT_EQ(label("PublishedVersionLabel"), u"1.9.0.0"_s);
    EXPECT_FALSE(button("BitBtn2")->isEnabled()); // no news: no version test
    window().close();

    QFile::remove(folder.path(u"Files/New.lxd"_s));
    services.dialogs.messages.clear();
    trigger("N219");
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    // A missing information file gives one error message, and the window opens anyway.
    EXPECT_EQ(services.dialogs.messages.first().kind, MessageKind::Error);
    EXPECT_TRUE(window().isVisible());
}

TEST_F(UpdateWindowTest, CheckReplacesTheInformationOnlyWhenTheServerSendsItWhole)
{
    LoopbackHttpServer server;
    const QByteArray newer = information(u"1.9.0.0");
    const QByteArray same = information(u"1.8.0.105");
    server.answer("/New.lxd", {200, newer});
    server.answer("/same/New.lxd", {200, same});
    // The /moved path answers 302 with a Location pointing back at /New.lxd, so the case passes
    // only if the redirect is followed.
    server.answer("/moved/New.lxd", {302, {}, server.base().toLatin1() + "/New.lxd"});
    server.answer("/cut/New.lxd", {200, newer, {}, true});
    // The /slow path is set up to keep the client waiting, and the 300 ms timeout below turns that
    // into a connection error.
    server.answer("/slow/New.lxd", {200, {}, {}, false, true});
    const QByteArray old = information(u"1.8.0.105");
    struct Case
    {
        const char *path;
        QByteArray stored;
        const char16_t *status;
        QColor colour;
        bool downloadEnabled;
    };
    const Case cases[] = {
        {"", newer, u"Статус: Информация получена. На сайте доступна новая версия!", kGreen, true},
        {"/same", same, u"Статус: Информация получена. На сайте нет новых версий!", kOlive, false},
        {"/moved", newer, u"Статус: Информация получена. На сайте доступна новая версия!", kGreen, true},
        {"/missing", old, u"Статус: Информация не получена! Ошибка соединения...", kRed, false},
        {"/cut", old, u"Статус: Информация не получена! Ошибка соединения...", kRed, false},
        {"/slow", old, u"Статус: Информация не получена! Ошибка соединения...", kRed, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Each case starts from the old information, so a failed check must leave exactly that
        // content stored.
        folder.write(u"Files/New.lxd"_s, old);
        // The server setting is the loopback base plus the case path, and "/missing" has no answer
        // registered.
        writeSetting(u"Update"_s, u"Server"_s, server.base() + QLatin1String(c.path));
        ASSERT_TRUE(startProgram());
        window().transfer().setTimeout(300);
        trigger("N219");
        button("BitBtn1")->click();
        EXPECT_EQ(window().status(), u"Статус: Загрузка информации..."_s);
        // The window answers while it waits, but starts no second transfer.
        EXPECT_FALSE(button("BitBtn1")->isEnabled());
        EXPECT_FALSE(button("BitBtn2")->isEnabled());
        waitForTransfer();
        EXPECT_EQ(window().status(), QString::fromUtf16(c.status));
        EXPECT_EQ(window().statusColor(), c.colour);
        EXPECT_EQ(folder.read(u"Files/New.lxd"_s), c.stored);
        EXPECT_EQ(label("PublishedVersionLabel"), c.downloadEnabled ? u"1.9.0.0"_s : u"1.8.0.105"_s);
        EXPECT_EQ(button("BitBtn2")->isEnabled(), c.downloadEnabled);
        EXPECT_TRUE(button("BitBtn1")->isEnabled());
        closeAndExit();
    }
}

TEST_F(UpdateWindowTest, DownloadStoresTheSetupProgramBesideTheExecutableOrNothing)
{
    LoopbackHttpServer server;
    // A 300 KiB body, so the download is large enough to be tracked by the progress bar.
    const QByteArray setup(300 * 1024, 'x');
    server.answer("/setup.exe", {200, setup});
    server.answer("/cut.exe", {200, setup, {}, true});
    server.answer("/slow.exe", {200, {}, {}, false, true});
    struct Case
    {
        const char *file;
        bool cancel;
        const char16_t *status;
        bool stored;
    };
    const Case cases[] = {
        {"/setup.exe", false, u"Статус: Закачка успешно завершена!", true},
        {"/missing.exe", false, u"Статус: Произошла ошибка при закачке!", false},
        {"/cut.exe", false, u"Статус: Произошла ошибка при закачке!", false},
        {"/slow.exe", true, u"Статус: Закачка отменена...", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        folder.write(u"Files/New.lxd"_s, information(u"1.9.0.0", server.base() + QLatin1String(c.file)));
        // The cases share one folder, so a setup file left by an earlier case is removed first.
        QFile::remove(folder.path(u"Lettrix_Setup(1.9.0.0).exe"_s));
        ASSERT_TRUE(startProgram());
        window().transfer().setTimeout(2000);
        trigger("N219");
        ASSERT_TRUE(button("BitBtn2")->isEnabled());
        button("BitBtn2")->click();
        EXPECT_EQ(window().status(), u"Статус: Закачка начата..."_s);
        EXPECT_TRUE(control<QProgressBar>(&window(), "ProgressBar1")->isVisible());
        if (c.cancel) {
            // The request count is taken before waiting, so Cancel is clicked only after the
            // server has received the download request.
            const qsizetype asked = server.requests().size();
            ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() > asked; }));
            button("CancelButton")->click();
        }
        waitForTransfer();
        EXPECT_EQ(window().status(), QString::fromUtf16(c.status));
        EXPECT_FALSE(control<QProgressBar>(&window(), "ProgressBar1")->isVisible());
        const QString stored = folder.path(u"Lettrix_Setup(1.9.0.0).exe"_s);
        // The setup program is saved beside the executable under a name that holds the version,
        // and is left absent after any error or cancel.
        EXPECT_EQ(QFile::exists(stored), c.stored);
        if (c.stored)
            EXPECT_EQ(folder.read(u"Lettrix_Setup(1.9.0.0).exe"_s), setup);
        EXPECT_TRUE(button("BitBtn2")->isEnabled());
        closeAndExit();
    }
}

TEST_F(UpdateWindowTest, TheNewsAreSavedUnderTheDesignedTitle)
{
    folder.write(u"Files/New.lxd"_s, information(u"1.9.0.0"));
    ASSERT_TRUE(startProgram());
    trigger("N219");
    // Filter 1 adds ".txt", and the news is written in CP1251 with CRLF line ends.
    services.dialogs.saveResults << FileDialogResult{true, folder.path(u"news"_s), 1};
    window().saveNews();
    ASSERT_EQ(services.dialogs.saveRequests.size(), 1);
    EXPECT_EQ(services.dialogs.saveRequests.first().title, u"Lettrix - Сохранить список нововведений в файл:"_s);
    EXPECT_EQ(services.dialogs.saveRequests.first().fileName, u"Список нововведений"_s);
    EXPECT_EQ(folder.read(u"news.txt"_s), TextCodec::toCp1251(u"Что нового:\r\n- всё."));
}

} // namespace
