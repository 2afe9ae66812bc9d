/*
 * Drives the log editor window through the whole running program, without calling its logic
 * directly. Each test writes settings under the Form section and files under Temp in the program
 * folder, then starts the program and opens the editor through the main window's N188 action. It
 * then checks widgets found by object name, the editor's text areas, the files on disk and the
 * scripted services. Settings must be written before startProgram, because the editor already
 * reflects them once the program is up. Each test ends the program with closeAndExit or exitRun,
 * and checks of what is saved at exit come after that call.
 */
#include "support/ProgramFixture.h"

#include "documents/commands/LogEditorWindow.h"
#include "ui/PopUpHints.h"
#include "ui/WindowLook.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Settings section that holds the keep-log switches, the window opacity and the pop-up hint switch
// read by these tests.
const QString kForm = QStringLiteral("Form");

class LogEditorTest : public ProgramFixture
{
protected:
    // Stores each switch as the string "1" or "0". Log1, Log2 and Log3 pair with the keepLog1 to
    // keepLog3 check boxes and with LogId::Main, Open and Save. The switches only take effect if
    // this is called before startProgram.
    void keepLogs(bool main, bool open, bool save)
    {
        writeSetting(kForm, QStringLiteral("Log1"), main ? QStringLiteral("1") : QStringLiteral("0"));
        writeSetting(kForm, QStringLiteral("Log2"), open ? QStringLiteral("1") : QStringLiteral("0"));
        writeSetting(kForm, QStringLiteral("Log3"), save ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Dereferences without a check, so it is only usable after startProgram has built the forms.
    LogEditorWindow &editor() { return *context->forms.logEditor; }
    // Looks up a child of the editor by object name. On a miss, EXPECT_NE records a non-fatal
    // failure tagged with the name and null is still returned, so the callers below ASSERT on the
    // pointer before using it.
    template <typename T> T *control(const char *name) const
    {
        T *widget = context->forms.logEditor->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Goes through the main window's action rather than showing the editor directly, so the
    // logging and setup done on that path are covered too.
    void openEditor() { main().action(QStringLiteral("N188"))->trigger(); }
};

// Runs the whole start-open-exit cycle once with hints off and once with hints on, because HintAll
// only takes effect at program start. The opacity value 200 is expected back unchanged from
// windowAlpha. The log file's last bare entry must be the launch text, while the main area shows
// that entry after a prefix ending in " - ".
TEST_F(LogEditorTest, N188LogsAndShowsTheEditorWithTheSliderOpacityAndTheMainWindowHints)
{
    keepLogs(true, true, true);
    writeSetting(kForm, QStringLiteral("AlphaBlend"), QStringLiteral("200"));
    for (const bool hints : {false, true}) {
        SCOPED_TRACE(hints ? "pop-up hints on" : "pop-up hints off");
        writeSetting(kForm, QStringLiteral("HintAll"), hints ? QStringLiteral("1") : QStringLiteral("0"));
        ASSERT_TRUE(startProgram());
        openEditor();
        EXPECT_TRUE(editor().isVisible());
        EXPECT_FALSE(editor().isModal());
        EXPECT_EQ(windowAlpha(&editor()), 200);
        EXPECT_EQ(popUpHints(&editor()), hints);
        EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).last(), QStringLiteral("Запуск редактора логов"));
        EXPECT_TRUE(editor().area(LogId::Main)->toPlainText().endsWith(QStringLiteral(" - Запуск редактора логов\n")));
        closeAndExit();
    }
}

// An empty QString hint means the button must have no tooltip at all, not merely a blank one.
TEST_F(LogEditorTest, ControlsCarryTheirCaptionsAndHints)
{
    ASSERT_TRUE(startProgram());
    const struct
    {
        const char *name;
        QString caption;
        QString hint;
    } buttons[] = {
        {"returnButton", QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы")},
        {"clearAllButton", QStringLiteral("Очистить все логи..."), QStringLiteral("Полностью очистить все логи...")},
        {"informationRefreshButton", QStringLiteral("Обновить"),
         QStringLiteral("Обновить данные группы (для точности информации)")},
        {"refreshButton2", QStringLiteral("Обновить"), QString()},
        {"applyButton2", QStringLiteral("Принять"), QString()},
        {"clearButton2", QStringLiteral("Очистить"), QString()},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        auto *button = control<QPushButton>(b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->toolTip(), b.hint);
    }
    const QString keepHints[] = {QStringLiteral("Вести основной лог..."), QStringLiteral("Вести лог открытий..."),
                                 QStringLiteral("Вести лог сохранений...")};
    const char *keepNames[] = {"keepLog1", "keepLog2", "keepLog3"};
    // All three check boxes share one caption and differ only in their tooltip, so the index k
    // pairs keepNames with keepHints.
    for (int k = 0; k < 3; ++k) {
        auto *box = control<QCheckBox>(keepNames[k]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Вести лог..."));
        EXPECT_EQ(box->toolTip(), keepHints[k]);
    }
    // Tab order is fixed: the three log pages, then the information page at index 3, which a later
    // test selects by that index.
    auto *pages = control<QTabWidget>("pages");
    ASSERT_NE(pages, nullptr);
    QStringList titles;
    for (int k = 0; k < pages->count(); ++k)
        titles << pages->tabText(k);
    EXPECT_EQ(titles, QStringList({QStringLiteral("Основной лог"), QStringLiteral("Лог открытий"),
                                   QStringLiteral("Лог сохранений"), QStringLiteral("Информация")}));
    // The main and open areas use opposite horizontal scroll bar policies, so both areas are
    // checked.
    EXPECT_EQ(editor().area(LogId::Main)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(editor().area(LogId::Open)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    closeAndExit();
}

// Starts with the open log off, so its page buttons and clear-all are disabled while the main
// page's apply stays enabled. Clicking keepLog2 enables them, which shows clear-all needs every
// switch on. Turning keepLog3 off then disables clearButton3 and clear-all again. At exit the
// current box states are saved, not the starting ones, giving 1, 1, 0.
TEST_F(LogEditorTest, SwitchesComeFromSettingsDriveTheButtonsAndAreWrittenAtExit)
{
    keepLogs(true, false, true);
    ASSERT_TRUE(startProgram());
    EXPECT_TRUE(control<QPushButton>("applyButton1")->isEnabled());
    for (const char *name : {"refreshButton2", "applyButton2", "clearButton2", "clearAllButton"})
        EXPECT_FALSE(control<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(control<QCheckBox>("keepLog2")->isChecked());

    control<QCheckBox>("keepLog2")->click();
    for (const char *name : {"refreshButton2", "applyButton2", "clearButton2", "clearAllButton"})
        EXPECT_TRUE(control<QPushButton>(name)->isEnabled()) << name;
    control<QCheckBox>("keepLog3")->click();
    EXPECT_FALSE(control<QPushButton>("clearButton3")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("clearAllButton")->isEnabled());

    closeAndExit();
    EXPECT_EQ(setting(kForm, QStringLiteral("Log1")), QStringLiteral("1"));
    EXPECT_EQ(setting(kForm, QStringLiteral("Log2")), QStringLiteral("1"));
    EXPECT_EQ(setting(kForm, QStringLiteral("Log3")), QStringLiteral("0"));
}

// Main and save logs are not kept, and the main snapshot holds "snapshot\r\n".
TEST_F(LogEditorTest, ALogNotKeptIsGoneWhenTheEditorClosesAndAtExit)
{
    keepLogs(false, true, false);
    folder.write(QStringLiteral("Temp/Log.lxd"), "snapshot\r\n");
    ASSERT_TRUE(startProgram());
    openEditor();
    // Showing put the snapshot in place of the main log.
    EXPECT_EQ(folder.read(QStringLiteral("Temp/Log.log")), QByteArray("snapshot\r\n"));
    // The area shows the file text with each CRLF turned into LF.
    EXPECT_EQ(editor().area(LogId::Main)->toPlainText(), QStringLiteral("snapshot\n"));

    // One entry goes to each log. On return, the two logs not kept are emptied, while the kept
    // open log keeps its entry, stored with the "Открыт файл: " prefix.
    context->log.appendLogLine(QStringLiteral("Создание нового документа"));
    context->log.appendOpenLine(QStringLiteral("/tmp/a.txt"));
    context->log.appendSaveLine(QStringLiteral("/tmp/b.txt"));
    control<QPushButton>("returnButton")->click();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(folder.read(QStringLiteral("Temp/Log.log")), QByteArray());
    EXPECT_EQ(folder.read(QStringLiteral("Temp/Save.log")), QByteArray());
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Open.log")),
              QStringList({QStringLiteral("Открыт файл: /tmp/a.txt")}));

    // Escape closes it the same way.
    openEditor();
    // A save entry made while the editor is open is dropped again when Escape closes it.
    context->log.appendSaveLine(QStringLiteral("/tmp/c.txt"));
    QTest::keyClick(&editor(), Qt::Key_Escape);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(folder.read(QStringLiteral("Temp/Save.log")), QByteArray());

    // Exit empties the logs that are not kept once more, even though the editor is already closed.
    context->log.appendSaveLine(QStringLiteral("/tmp/d.txt"));
    exitRun();
    EXPECT_EQ(folder.read(QStringLiteral("Temp/Save.log")), QByteArray());
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Open.log")),
              QStringList({QStringLiteral("Открыт файл: /tmp/a.txt")}));
    // The main window's last step comes after the editor's.
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")), QStringList({QStringLiteral("Закрытие программы")}));
    // The snapshot survives every close and exit untouched, and no dialog appears anywhere in this
    // flow.
    EXPECT_EQ(folder.read(QStringLiteral("Temp/Log.lxd")), QByteArray("snapshot\r\n"));
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
}

// Only Open.log is seeded, so this test can tell the open page's menu from the main page's.
TEST_F(LogEditorTest, TheContextMenuActsOnItsOwnPageThroughTheProgramClipboard)
{
    keepLogs(true, true, true);
    folder.write(QStringLiteral("Temp/Open.log"), "abc def\r\n");
    ASSERT_TRUE(startProgram());
    openEditor();
    QPlainTextEdit *open = editor().area(LogId::Open);
    QPlainTextEdit *mainArea = editor().area(LogId::Main);
    const QString mainText = mainArea->toPlainText();
    // The menu is a child of the open area itself, and its actions are looked up by object name
    // rather than by caption.
    auto *menu = open->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (QAction *a : menu->actions())
        captions << a->text();
    EXPECT_EQ(captions,
              QStringList({QStringLiteral("Отменить"), QStringLiteral("Вырезать"), QStringLiteral("Копировать"),
                           QStringLiteral("Вставить"), QStringLiteral("Удалить"), QStringLiteral("Выделить всё")}));
    auto run = [menu](const char *name) { menu->findChild<QAction *>(QLatin1String(name))->trigger(); };

    // Copy goes to services.clipboard, the program's own clipboard, and the copied text is the
    // area text with LF endings. The sequence runs: delete empties the area, undo restores it, cut
    // empties it again, and paste inserts whatever the clipboard holds. The main area must stay
    // exactly as it was throughout.
    run("selectAll");
    run("copy");
    EXPECT_EQ(services.clipboard.content, QStringLiteral("abc def\n"));
    run("delete");
    EXPECT_EQ(open->toPlainText(), QString());
    run("undo");
    EXPECT_EQ(open->toPlainText(), QStringLiteral("abc def\n"));
    run("selectAll");
    run("cut");
    EXPECT_EQ(open->toPlainText(), QString());
    services.clipboard.content = QStringLiteral("вставка");
    run("paste");
    EXPECT_EQ(open->toPlainText(), QStringLiteral("вставка"));
    EXPECT_EQ(mainArea->toPlainText(), mainText);
    closeAndExit();
}

// Open.lxd is removed before start and Save.log gets two lines, which gives one red entry and a
// save count of 2.
TEST_F(LogEditorTest, TheInformationPageShowsFilesInGreenOrRedAndTheLineCounts)
{
    keepLogs(true, true, true);
    QFile::remove(folder.path(QStringLiteral("Temp/Open.lxd")));
    folder.write(QStringLiteral("Temp/Save.log"), "1\r\n2\r\n");
    ASSERT_TRUE(startProgram());
    openEditor();
    auto *pages = control<QTabWidget>("pages");
    pages->setCurrentIndex(3);
    // Green 0x008000 marks a file that is found and pure red marks one that is missing; the
    // label's WindowText colour carries this.
    const QColor green(0x00, 0x80, 0x00), red(0xFF, 0x00, 0x00);
    const struct
    {
        const char *name;
        QString text;
        QColor color;
    } lines[] = {
        {"fileLine1", QStringLiteral("Log.log: Найден"), green},
        {"fileLine2", QStringLiteral("Log.lxd: Найден"), green},
        {"fileLine3", QStringLiteral("Open.log: Найден"), green},
        {"fileLine4", QStringLiteral("Open.lxd: Не найден"), red},
        {"fileLine5", QStringLiteral("Save.log: Найден"), green},
        {"fileLine6", QStringLiteral("Save.lxd: Найден"), green},
    };
    for (const auto &line : lines) {
        SCOPED_TRACE(line.name);
        auto *label = control<QLabel>(line.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), line.text);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), line.color);
    }
    EXPECT_EQ(control<QLabel>("countLine3")->text(), QStringLiteral("Строк в логе сохранений: 2"));
    EXPECT_EQ(control<QLabel>("countLine2")->text(), QStringLiteral("Строк в логе открытий: 0"));

    // Its "Обновить" sees files that came back in the meantime.
    folder.write(QStringLiteral("Temp/Open.lxd"), "");
    control<QPushButton>("informationRefreshButton")->click();
    EXPECT_EQ(control<QLabel>("fileLine4")->text(), QStringLiteral("Open.lxd: Найден"));
    EXPECT_EQ(control<QLabel>("fileLine4")->palette().color(QPalette::WindowText), green);
    closeAndExit();
}

// Removes Save.log while the save log is kept.
TEST_F(LogEditorTest, AMissingKeptLogShowsTheNoticeInItsArea)
{
    keepLogs(true, true, true);
    QFile::remove(folder.path(QStringLiteral("Temp/Save.log")));
    ASSERT_TRUE(startProgram());
    openEditor();
    EXPECT_EQ(editor().area(LogId::Save)->toPlainText(),
              QStringLiteral("Ошибка доступа с файлу!\nВозможно он был удалён!\nРаспакуйте архив Путь к "
                             "программе\\Temp.rar в главный каталог программы!"));
    // The hint counts the three lines of the notice text itself. The check after it shows that
    // showing the editor does not recreate the missing file.
    EXPECT_EQ(editor().area(LogId::Save)->toolTip(), QStringLiteral("Всего записей: 3"));
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("Temp/Save.log"))));
    closeAndExit();
}

} // namespace
