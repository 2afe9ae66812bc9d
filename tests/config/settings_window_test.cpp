/*
 * Drives the settings window of a started program through SettingsWindowFixture. Controls are
 * looked up by object name. The dialog, tray, clipboard, desktop and system services are given
 * answers beforehand and read back afterwards. The settings file is written before startProgram
 * and read after an accept or after exitRun. Most view changes reach the main window at once,
 * while paragraph indents wait for an accept. Each page's accept button stays enabled while
 * something on that page is still pending. Some tests start a second run to see what persisted.
 */
#include "config/settings_fixture.h"

#include "app/FloatingWindow.h"
#include "config/settings/ResetWindow.h"
#include "config/settings/SettingsNodes.h"
#include "documents/Document.h"
#include "ui/WindowLook.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

using SettingsWindowTest = SettingsWindowFixture;

const QString kForm = QStringLiteral("Form");

TEST_F(SettingsWindowTest, CreationLeavesTheLogoPageShownAndNothingToAccept)
{
    // First is not written, so StatFirst takes the same moment as StatThisStart, a moment this
    // test never writes.
    writeSetting(kForm, QStringLiteral("Open"), QStringLiteral("12"));
    writeSetting(kForm, QStringLiteral("Date"), QStringLiteral("01.12.2026"));
    writeSetting(kForm, QStringLiteral("Time"), QStringLiteral("09:00:00"));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(settings().windowTitle(), QStringLiteral("Настройка - Lettrix"));
    EXPECT_EQ(settings().currentNode(), 0);
    // No page has anything pending right after creation, even though its controls were filled from
    // the file.
    for (int node = 0; node < SettingsNodes::Count; ++node)
        EXPECT_FALSE(settings().acceptEnabled(node)) << node;
    EXPECT_EQ(settings().counter(QStringLiteral("Open")), QStringLiteral("12"));
    // StatDate joins the stored Date and Time with " в ".
    EXPECT_EQ(control<QLabel>(QStringLiteral("StatDate"))->text(), QStringLiteral("01.12.2026 в 09:00:00"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("StatThisStart"))->text(), QStringLiteral("12.12.2026 в 10:30:15"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("StatStart"))->text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("StatFirst"))->text(), QStringLiteral("12.12.2026 в 10:30:15"));
    exitRun();
}

TEST_F(SettingsWindowTest, EachNodeShowsItsPageAloneUnderItsCaption)
{
    ASSERT_TRUE(startProgram());
    auto *tree = control<QTreeWidget>(QStringLiteral("TreeView1"));
    auto *stack = control<QStackedWidget>(QStringLiteral("Pages"));
    auto *hotKeys = control<QPushButton>(QStringLiteral("HotKeyAccept"));
    auto *toolBars = control<QPushButton>(QStringLiteral("ToolBarAccept"));
    settings().show();
    QList<QTreeWidgetItem *> preOrder;
    // QTreeWidgetItemIterator walks the tree in pre-order, the same order node numbers use.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        preOrder << *it;
    ASSERT_EQ(preOrder.size(), 24);
    const QStringList captions = {
        QStringLiteral("Lettrix"),        QStringLiteral("Общие"),           QStringLiteral("Вид"),
        QStringLiteral("Общие"),          QStringLiteral("Шрифт"),           QStringLiteral("Меню"),
        QStringLiteral("Документ"),       QStringLiteral("Сохранение"),      QStringLiteral("Абзац"),
        QStringLiteral("Автотекст"),      QStringLiteral("Разное"),          QStringLiteral("Информация"),
        QStringLiteral("Пользователь"),   QStringLiteral("Добавить"),        QStringLiteral("Редактировать"),
        QStringLiteral("Tool Bar"),       QStringLiteral("Горячие клавиши"), QStringLiteral("Пункты меню"),
        QStringLiteral("Системный трей"), QStringLiteral("Звуки"),           QStringLiteral("Ассоциация"),
        QStringLiteral("Статистика"),     QStringLiteral("Разное"),          QStringLiteral("Информация"),
    };
    for (int node = 0; node < 24; ++node) {
        SCOPED_TRACE(node);
        EXPECT_EQ(preOrder[node]->text(0), captions[node]);
        // Selecting an item switches the title and the stack index and leaves exactly one Page<n>
        // visible. The hot-key and toolbar accept buttons show only on nodes 16 and 15.
        tree->setCurrentItem(preOrder[node]);
        EXPECT_EQ(settings().windowTitle(), SettingsNodes::windowCaption(node));
        for (int other = 0; other < 24; ++other) {
            QWidget *page = settings().findChild<QWidget *>(QStringLiteral("Page%1").arg(other));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->isVisible(), other == node) << other;
        }
        EXPECT_EQ(stack->currentIndex(), node);
        EXPECT_EQ(hotKeys->isVisible(), node == 16);
        EXPECT_EQ(toolBars->isVisible(), node == 15);
    }
    EXPECT_EQ(control<QWidget>(QStringLiteral("Page0"))->findChild<QLabel *>(QStringLiteral("PageText"))->text(),
              QStringLiteral("Настройка программы..."));

    // Shown again, the window opens on the page shown last.
    settings().selectNode(8);
    settings().close();
    settings().show();
    EXPECT_EQ(settings().currentNode(), 8);
    EXPECT_EQ(settings().windowTitle(), QStringLiteral("Настройка - Документ - Абзац"));
    // CloseButton only hides the window; exitRun still follows.
    control<QPushButton>(QStringLiteral("CloseButton"))->click();
    EXPECT_FALSE(settings().isVisible());
    exitRun();
}

TEST_F(SettingsWindowTest, DefaultsOpenTheResetWindowModally)
{
    ASSERT_TRUE(startProgram());
    control<QPushButton>(QStringLiteral("DefaultsButton"))->click();
    // The dialog service records the object name of each window run modally; the defaults button
    // is expected to run Form4 and nothing else.
    EXPECT_EQ(services.dialogs.modalWindows, QStringList({QStringLiteral("Form4")}));
    exitRun();
}

TEST_F(SettingsWindowTest, SettingsMenuCommandLogsAndShowsTheWindow)
{
    ASSERT_TRUE(startProgram());
    // N48 is the menu command that opens the settings window; it also appends a line read back as
    // the last entry of Temp/Log.log.
    main().action(QStringLiteral("N48"))->trigger();
    EXPECT_TRUE(settings().isVisible());
    EXPECT_EQ(folder.logEntries(QStringLiteral("Temp/Log.log")).last(), QStringLiteral("Запуск настройки программы"));
    exitRun();
}

TEST_F(SettingsWindowTest, ViewBoxesAndTheMainMenuFollowEachOther)
{
    ASSERT_TRUE(startProgram());
    auto *hint = control<QCheckBox>(QStringLiteral("Hint"));
    auto *toolBar = control<QCheckBox>(QStringLiteral("Visible"));
    auto *fileBar = control<QCheckBox>(QStringLiteral("VisibleFile"));
    // StatusBar2 is the hint bar that the Hint box shows and hides.
    QWidget *hintBar = main().findChild<QStatusBar *>(QStringLiteral("StatusBar2"));

    // From the settings window: at once, and "Принять" waits.
    hint->setChecked(false);
    EXPECT_FALSE(main().action(QStringLiteral("N19"))->isChecked());
    EXPECT_TRUE(hintBar->isHidden());
    // Node 3's accept button covers Hint, Visible, Info and AlphaBlend.
    EXPECT_TRUE(acceptButton(3)->isEnabled());
    toolBar->setChecked(false);
    EXPECT_FALSE(main().action(QStringLiteral("N229"))->isChecked());
    // With the toolbar off, the file-toolbar box is disabled.
    EXPECT_FALSE(fileBar->isEnabled());

    // From the main menu: the box follows. The box has nothing left to
    // accept, but the page's other pending change keeps "Принять" enabled.
    main().action(QStringLiteral("N19"))->trigger();
    EXPECT_TRUE(hint->isChecked());
    EXPECT_FALSE(hintBar->isHidden());
    EXPECT_TRUE(acceptButton(3)->isEnabled());
    main().action(QStringLiteral("N229"))->trigger();
    EXPECT_TRUE(toolBar->isChecked());
    EXPECT_TRUE(fileBar->isEnabled());
    EXPECT_FALSE(acceptButton(3)->isEnabled()); // nothing left
    // A change of the transparency stays pending across menu clicks.
    control<QSlider>(QStringLiteral("AlphaBlend"))->setValue(200);
    // N226 toggles the Info box, while the slider's pending 200 keeps accept enabled.
    main().action(QStringLiteral("N226"))->trigger();
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("Info"))->isChecked());
    EXPECT_TRUE(acceptButton(3)->isEnabled());
    // Accepting writes the slider and the Info box as they stand.
    acceptButton(3)->click();
    EXPECT_EQ(setting(kForm, QStringLiteral("AlphaBlend")), QStringLiteral("200"));
    EXPECT_EQ(setting(kForm, QStringLiteral("Info")), QStringLiteral("0"));
    // With nothing pending, a menu click leaves nothing to accept.
    main().action(QStringLiteral("N226"))->trigger();
    EXPECT_FALSE(acceptButton(3)->isEnabled());

    // Word wrap, on page 10, reaches the document at once.
    control<QCheckBox>(QStringLiteral("Perenos"))->setChecked(false);
    EXPECT_FALSE(main().document().wordWrap());
    EXPECT_TRUE(acceptButton(10)->isEnabled());
    main().action(QStringLiteral("N50"))->trigger();
    // N50 ticks ReadOnly from the menu without making it pending; accept 10 stays enabled only
    // because of word wrap.
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("ReadOnly"))->isChecked());
    EXPECT_TRUE(settings().readOnly());
    EXPECT_TRUE(acceptButton(10)->isEnabled()); // word wrap is still pending
    // N20 restores word wrap, which leaves page 10 with nothing pending.
    main().action(QStringLiteral("N20"))->trigger();
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("Perenos"))->isChecked());
    EXPECT_FALSE(acceptButton(10)->isEnabled());

    // The same for the space option set from the formats window.
    control<QCheckBox>(QStringLiteral("Bufer"))->setChecked(true);
    // probelSetElsewhere mirrors the space option set in the formats window without making it
    // pending; the Bufer tick keeps page 22's accept enabled.
    settings().probelSetElsewhere(false);
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("Probel"))->isChecked());
    EXPECT_TRUE(acceptButton(22)->isEnabled());
    exitRun();
}

TEST_F(SettingsWindowTest, TransparencyReachesEveryWindowButTheFloatingOne)
{
    ASSERT_TRUE(startProgram());
    // The floating window's alpha before the change, kept to show the slider leaves it alone.
    const int floating = windowAlpha(program->forms().floating);
    auto *slider = control<QSlider>(QStringLiteral("AlphaBlend"));
    slider->setValue(100);
    EXPECT_EQ(control<QLabel>(QStringLiteral("AlphaBlendLabel"))->text(),
              QStringLiteral("Прозрачность соcтавляет: 77%"));
    // The slider value is used as the alpha itself, so the main, settings and reset windows all
    // get 100.
    EXPECT_EQ(windowAlpha(&main()), 100);
    EXPECT_EQ(windowAlpha(&settings()), 100);
    EXPECT_EQ(windowAlpha(program->forms().reset), 100);
    EXPECT_EQ(windowAlpha(program->forms().floating), floating);
    EXPECT_EQ(settings().transparency(), 100);
    EXPECT_TRUE(acceptButton(3)->isEnabled());
    settings().acceptPage(3);
    EXPECT_EQ(setting(kForm, QStringLiteral("AlphaBlend")), QStringLiteral("100"));
    exitRun();
}

TEST_F(SettingsWindowTest, TheTaskBarOnlyChoiceTakesAwayClosingToTheTray)
{
    ASSERT_TRUE(startProgram());
    EXPECT_TRUE(services.tray.visible);
    auto *trayClose = control<QCheckBox>(QStringLiteral("TrayClose"));
    trayClose->setChecked(true);
    // Choosing Visible2 (trayPlace 2, task bar only) unticks and disables TrayClose and hides the
    // tray icon at once.
    control<QRadioButton>(QStringLiteral("Visible2"))->setChecked(true);
    EXPECT_FALSE(trayClose->isChecked());
    EXPECT_FALSE(trayClose->isEnabled());
    EXPECT_FALSE(settings().trayClose());
    EXPECT_FALSE(services.tray.visible);
    EXPECT_EQ(settings().trayPlace(), 2);

    control<QRadioButton>(QStringLiteral("Visible3"))->setChecked(true);
    // Leaving task-bar-only enables TrayClose again but does not restore its earlier tick.
    EXPECT_TRUE(trayClose->isEnabled());
    EXPECT_FALSE(trayClose->isChecked());
    EXPECT_TRUE(services.tray.visible);
    control<QRadioButton>(QStringLiteral("Visible1"))->setChecked(true);
    EXPECT_TRUE(trayClose->isEnabled());
    EXPECT_FALSE(trayClose->isChecked());
    exitRun();
}

TEST_F(SettingsWindowTest, ParagraphIndentsReachTheEditorOnAccept)
{
    ASSERT_TRUE(startProgram());
    auto indents = [this] {
        // The block format under the editor's cursor: left margin, first-line indent relative to
        // it, and right margin.
        const QTextBlockFormat f = main().document().richEdit()->textCursor().blockFormat();
        return std::tuple(f.leftMargin(), f.textIndent(), f.rightMargin());
    };
    control<QCheckBox>(QStringLiteral("Abzac"))->setChecked(true);
    control<QLineEdit>(QStringLiteral("Red"))->setText(QStringLiteral("20"));
    control<QLineEdit>(QStringLiteral("LeftA"))->setText(QStringLiteral("50"));
    control<QLineEdit>(QStringLiteral("Right"))->setText(QStringLiteral("10"));
    EXPECT_EQ(indents(), std::tuple(0.0, 0.0, 0.0)); // not before "Принять"
    // Only the accept pushes the three fields to the editor and the file.
    acceptButton(8)->click();
    // First line at 20, the others 30 further, right 10.
    EXPECT_EQ(indents(), std::tuple(50.0, -30.0, 10.0));
    EXPECT_EQ(setting(kForm, QStringLiteral("LeftA")), QStringLiteral("50"));

    control<QCheckBox>(QStringLiteral("Abzac"))->setChecked(false);
    // Accepting with Abzac off clears the editor's indents; the restart below shows the stored
    // numbers are still 20, 50 and 10.
    acceptButton(8)->click();
    EXPECT_EQ(indents(), std::tuple(0.0, 0.0, 0.0));
    // ParagraphReset zeroes the fields and their spin boxes, but it is never accepted, so the file
    // keeps the earlier numbers.
    control<QPushButton>(QStringLiteral("ParagraphReset"))->click();
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("Red"))->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QSpinBox>(QStringLiteral("LeftASpin"))->value(), 0);
    exitRun();

    // Applied again at the next start, without marking the document changed.
    writeSetting(kForm, QStringLiteral("Abzac"), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(indents(), std::tuple(50.0, -30.0, 10.0));
    EXPECT_FALSE(main().document().isModified());
    exitRun();
}

TEST_F(SettingsWindowTest, ParagraphAndLimitFieldsTakeDigitsOnly)
{
    ASSERT_TRUE(startProgram());
    for (const char *name : {"Red", "LeftA", "Right", "MaxLength"}) {
        auto *field = control<QLineEdit>(QLatin1String(name));
        field->clear();
        // Letters, the minus sign and the space are dropped as they are typed.
        QTest::keyClicks(field, QStringLiteral("1a2-3 "));
        EXPECT_EQ(field->text(), QStringLiteral("123")) << name;
    }
    auto *limit = control<QLineEdit>(QStringLiteral("MaxLength"));
    // Even setText keeps only 9 of the 10 digits.
    limit->setText(QStringLiteral("1234567890"));
    EXPECT_EQ(limit->text().size(), 9);
    limit->clear();
    // An empty limit field reads as 0, the same rule digitsValue applies to empty text.
    EXPECT_EQ(settings().maxLengthText(), QStringLiteral("0"));
    exitRun();
}

TEST_F(SettingsWindowTest, ParagraphNumbersFitTheirFields)
{
    ASSERT_TRUE(startProgram());
    settings().show();
    // The window is shown before node 8 is selected so the paragraph page is laid out and its
    // widths are real.
    settings().selectNode(8);
    for (const char *name : {"Red", "LeftA", "Right"}) {
        SCOPED_TRACE(name);
        auto *field = control<QLineEdit>(QLatin1String(name));
        auto *spinner = control<QSpinBox>(QLatin1String(name) + QStringLiteral("Spin"));
        field->setText(QStringLiteral("150"));
        // The spin box is as wide as its own measure of its largest value
        // (a narrower one showed "20" as "2("); the field holds it too.
        EXPECT_GE(spinner->width(), spinner->sizeHint().width());
        EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(QStringLiteral("150")) + 8);
    }
    settings().close();
    exitRun();
}

TEST_F(SettingsWindowTest, TheFontPageAppliesTheColourChosenBesideTheFont)
{
    ASSERT_TRUE(startProgram());
    QTextEdit *editor = main().document().richEdit();
    editor->setPlainText(QStringLiteral("Письмо другу"));
    // A text cursor's charFormat is that of the character before it, so position + 1 reads the
    // character at position.
    auto charAt = [editor](int position) {
        QTextCursor cursor(editor->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSize(14);
    // The font and colour dialogs are answered with these values.
    services.dialogs.fontAnswer = serif;
    services.dialogs.colorAnswer = QColor(0xC0, 0x10, 0x20);
    control<QPushButton>(QStringLiteral("FontChange"))->click();
    control<QPushButton>(QStringLiteral("FontColor"))->click();
    EXPECT_EQ(control<QLabel>(QStringLiteral("FontSample"))->palette().color(QPalette::WindowText),
              QColor(0xC0, 0x10, 0x20));
    // Nothing selected: the whole text takes the font and its colour.
    control<QPushButton>(QStringLiteral("FontApply"))->click();
    // 0 and 11 are the first and last of the twelve characters.
    for (int position : {0, 11}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(charAt(position).fontFamilies().toStringList(), QStringList({QStringLiteral("DejaVu Serif")}));
        EXPECT_EQ(charAt(position).fontPointSize(), 14.0);
        EXPECT_EQ(charAt(position).foreground().color(), QColor(0xC0, 0x10, 0x20));
    }
    // A cancelled colour dialog keeps the colour chosen before.
    services.dialogs.colorAnswer = std::nullopt;
    control<QPushButton>(QStringLiteral("FontColor"))->click();
    EXPECT_EQ(control<QLabel>(QStringLiteral("FontSample"))->palette().color(QPalette::WindowText),
              QColor(0xC0, 0x10, 0x20));

    // After "Сбросить" the font's colour is the window-text colour again, so
    // "Применить" takes a colour of its own away from the selection.
    control<QPushButton>(QStringLiteral("FontReset"))->click();
    // Reset returns the whole text to the default font with no colour of its own: position 0,
    // which was 14 points, is checked again below.
    EXPECT_FALSE(charAt(0).hasProperty(QTextFormat::ForegroundBrush));
    QTextCursor word(editor->document());
    word.setPosition(7);
    // Green covers characters 7 to 11; the selection 5 to 11 set next takes in plain and green
    // characters alike.
    word.setPosition(12, QTextCursor::KeepAnchor);
    QTextCharFormat green;
    green.setForeground(QColor(Qt::green));
    word.mergeCharFormat(green);
    word.setPosition(5);
    word.setPosition(12, QTextCursor::KeepAnchor);
    editor->setTextCursor(word);
    control<QPushButton>(QStringLiteral("FontChange"))->click();
    control<QPushButton>(QStringLiteral("FontApply"))->click();
    // Character 8 was green; applying with the reset colour removes its foreground, and character
    // 0, outside the selection, keeps its default size.
    EXPECT_FALSE(charAt(8).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(charAt(8).fontPointSize(), 14.0);
    EXPECT_NE(charAt(0).fontPointSize(), 14.0); // outside the selection
    exitRun();
}

TEST_F(SettingsWindowTest, AMissingSoundIsReportedAndUnticked)
{
    const QString notFound =
        QStringLiteral("Звук не найден!\rВозможно файл удалён, испорчен или переименован!\r\r"
                       "Отключите настройку \"Настройка... => Звуки\"\rи обратитесь к разработчику...");
    ASSERT_TRUE(startProgram());
    auto *click = control<QCheckBox>(QStringLiteral("SoundClick"));
    // A path to a sound file that does not exist.
    control<QLineEdit>(QStringLiteral("SoundClickFile"))->setText(folder.path(QStringLiteral("Sound/none.wav")));
    // Ticking checks the file at once: the message appears and the box is unticked again.
    click->setChecked(true);
    EXPECT_EQ(services.dialogs.texts(), QStringList({notFound}));
    EXPECT_FALSE(click->isChecked());

    services.dialogs.messages.clear();
    control<QCheckBox>(QStringLiteral("SoundExit"))->setChecked(true);
    // The exit sound is ticked while its file exists, and the file is removed before the accept.
    QFile::remove(folder.path(QStringLiteral("Sound/Exit.wav")));
    settings().acceptPage(19);
    // Both files are checked on "Принять", ticked or not.
    EXPECT_EQ(services.dialogs.texts(), QStringList({notFound, notFound}));
    EXPECT_FALSE(settings().soundExit());
    EXPECT_EQ(setting(kForm, QStringLiteral("SoundExit")), QStringLiteral("0"));
    // The click sound's path is stored even though no file is there.
    EXPECT_EQ(setting(kForm, QStringLiteral("SoundClickFile")), folder.path(QStringLiteral("Sound/none.wav")));

    // "..." takes the chosen file.
    services.dialogs.openResults = {FileDialogResult{true, folder.path(QStringLiteral("Sound/Click.wav")), 1}};
    control<QPushButton>(QStringLiteral("SoundClickBrowse"))->click();
    ASSERT_EQ(services.dialogs.openRequests.size(), 1);
    EXPECT_EQ(services.dialogs.openRequests[0].title, QStringLiteral("Открыть звук:"));
    EXPECT_EQ(services.dialogs.openRequests[0].filters[0].name, QStringLiteral("Звуки (*.wav)"));
    EXPECT_EQ(settings().soundClickFile(), folder.path(QStringLiteral("Sound/Click.wav")));
    exitRun();
}

TEST_F(SettingsWindowTest, ClearingTheStatisticsKeepsTheDates)
{
    for (const char *key : {"Open", "New", "Save", "Sobrano", "Add"})
        writeSetting(kForm, QLatin1String(key), QStringLiteral("7"));
    writeSetting(kForm, QStringLiteral("Date"), QStringLiteral("01.12.2026"));
    writeSetting(kForm, QStringLiteral("Time"), QStringLiteral("09:00:00"));
    ASSERT_TRUE(startProgram());
    auto *clear = control<QPushButton>(QStringLiteral("StatisticsClear"));

    // The first confirmation is answered Cancel, so the counters stay in the window and in the
    // file.
    services.dialogs.answers = {MessageAnswer::Cancel};
    clear->click();
    EXPECT_EQ(settings().counter(QStringLiteral("Save")), QStringLiteral("7"));
    EXPECT_EQ(setting(kForm, QStringLiteral("Save")), QStringLiteral("7"));

    services.dialogs.answers = {MessageAnswer::Ok};
    clear->click();
    // One message for each click; the second is the confirmation that was answered Ok.
    ASSERT_EQ(services.dialogs.messages.size(), 2);
    EXPECT_EQ(services.dialogs.messages[1].text, QStringLiteral("Вы точно хотите очистить статистику?"));
    EXPECT_EQ(services.dialogs.messages[1].kind, MessageKind::Warning);
    EXPECT_EQ(services.dialogs.messages[1].buttons, MessageButtons::OkCancel);
    // Start is cleared too, although this test never wrote it.
    for (const char *key : {"Open", "New", "Save", "Start", "Sobrano", "Add"}) {
        EXPECT_EQ(settings().counter(QLatin1String(key)), QStringLiteral("0")) << key;
        EXPECT_EQ(setting(kForm, QLatin1String(key)), QStringLiteral("0")) << key;
    }
    // First is rewritten to this start's moment, while Date and Time keep their stored values.
    EXPECT_EQ(setting(kForm, QStringLiteral("First")), QStringLiteral("12.12.2026 в 10:30:15"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("StatFirst"))->text(), QStringLiteral("12.12.2026 в 10:30:15"));
    EXPECT_EQ(setting(kForm, QStringLiteral("Date")), QStringLiteral("01.12.2026"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("StatDate"))->text(), QStringLiteral("01.12.2026 в 09:00:00"));

    // A counter grown elsewhere shows what the file holds.
    writeSetting(kForm, QStringLiteral("Open"), QStringLiteral("3"));
    // counterChanged reloads one counter from the file, so 3 replaces the cleared 0.
    settings().counterChanged(QStringLiteral("Open"));
    EXPECT_EQ(settings().counter(QStringLiteral("Open")), QStringLiteral("3"));
    exitRun();
}

TEST_F(SettingsWindowTest, AcceptingRetimesTheMainWindowsTimers)
{
    ASSERT_TRUE(startProgram());
    // 21 ends in 1 and is not 11, so the singular form is used.
    control<QSpinBox>(QStringLiteral("HintTime"))->setValue(21);
    EXPECT_EQ(control<QLabel>(QStringLiteral("HintTimeUnit"))->text(), QStringLiteral("секунду..."));
    settings().acceptPage(1);
    // The hint timer counts milliseconds: 21 seconds become 21000.
    EXPECT_EQ(main().timer(3)->interval(), 21000);

    control<QCheckBox>(QStringLiteral("AutoSave"))->setChecked(true);
    EXPECT_TRUE(control<QSpinBox>(QStringLiteral("AutoSaveMin"))->isEnabled());
    control<QSpinBox>(QStringLiteral("AutoSaveMin"))->setValue(1);
    control<QSpinBox>(QStringLiteral("AutoSaveInt"))->setValue(30);
    settings().acceptPage(7);
    // Minutes and seconds add up: (1 × 60 + 30) × 1000 = 90000 ms.
    EXPECT_EQ(main().timer(2)->interval(), 90000);
    main().timer(2)->start();
    // With no period the autosave never fires, rather than on every turn.
    control<QSpinBox>(QStringLiteral("AutoSaveMin"))->setValue(0);
    control<QSpinBox>(QStringLiteral("AutoSaveInt"))->setValue(0);
    settings().acceptPage(7);
    EXPECT_FALSE(main().timer(2)->isActive());
    main().timer(2)->start(5000);
    // Turning autosave off stops a timer that is already running, whatever its interval.
    control<QCheckBox>(QStringLiteral("AutoSave"))->setChecked(false);
    settings().acceptPage(7);
    EXPECT_FALSE(main().timer(2)->isActive());

    control<QSpinBox>(QStringLiteral("SleepTime"))->setValue(5000);
    settings().acceptPage(10);
    // SleepTime is already in milliseconds and is used unchanged.
    EXPECT_EQ(main().timer(4)->interval(), 5000);
    exitRun();
}

TEST_F(SettingsWindowTest, HintChoicesSwitchTheMainWindowsHints)
{
    ASSERT_TRUE(startProgram());
    // At start hints go to the hint bar only; HintStandart switches to pop-ups only, and HintAll
    // to both.
    EXPECT_FALSE(main().popUpHints());
    EXPECT_TRUE(main().hintBarHints());
    control<QRadioButton>(QStringLiteral("HintStandart"))->setChecked(true);
    EXPECT_TRUE(main().popUpHints());
    EXPECT_FALSE(main().hintBarHints());
    control<QRadioButton>(QStringLiteral("HintAll"))->setChecked(true);
    EXPECT_TRUE(main().popUpHints());
    EXPECT_TRUE(main().hintBarHints());
    EXPECT_EQ(settings().hintMode(), SettingsWindow::HintMode::Combined);
    settings().acceptPage(1);
    exitRun();
    // The second run reads the accepted Combined mode back.
    ASSERT_TRUE(startProgram());
    EXPECT_TRUE(main().popUpHints());
    EXPECT_TRUE(main().hintBarHints());
    exitRun();
}

TEST_F(SettingsWindowTest, DocumentInformationSummarisesAndChecksTheFiles)
{
    ASSERT_TRUE(startProgram());
    main().document().richEdit()->setPlainText(QStringLiteral("ab\nc"));
    // The summary counts the lines and characters of the editor's text, and the file name is left
    // empty here.
    control<QPushButton>(QStringLiteral("DocumentSummary"))->click();
    EXPECT_EQ(services.dialogs.texts(),
              QStringList({QStringLiteral("Краткая сводка о текущем документе:\r\rИмя файла: \r"
                                          "Количество строк в тексте: 2\rКоличество символов в тексте: 4")}));
    EXPECT_EQ(services.dialogs.messages[0].kind, MessageKind::Information);

    QFile::remove(folder.path(QStringLiteral("Files/Bufer3.lxd")));
    // The health labels are read after node 11 is selected, once the file is gone.
    settings().selectNode(11);
    auto *cells = control<QLabel>(QStringLiteral("FileHealth2"));
    EXPECT_EQ(cells->text(), QStringLiteral("Файлы внутреннего буфера обмена: Не найдены"));
    EXPECT_EQ(cells->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto *autotext = control<QLabel>(QStringLiteral("FileHealth1"));
    EXPECT_EQ(autotext->text(), QStringLiteral("Файлы автотекста: Найдены"));
    EXPECT_EQ(autotext->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(control<QLabel>(QStringLiteral("FileHealth7"))->text(),
              QStringLiteral("Работоспособность: Срочно обновите файлы!"));
    // FontName shows the family at the editor's cursor.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("FontName"))->text(),
              main().document().richEdit()->currentCharFormat().font().family());
    exitRun();
}

TEST_F(SettingsWindowTest, DestructionWritesTheAutotextAndClearsTheClipboardWhenAsked)
{
    ASSERT_TRUE(startProgram());
    // With Bufer ticked, exit replaces this content with a single space.
    services.clipboard.content = QStringLiteral("секрет");
    control<QLineEdit>(QStringLiteral("AutoText3"))->setText(QStringLiteral("Адрес"));
    control<QCheckBox>(QStringLiteral("Bufer"))->setChecked(true);
    exitRun(); // "Bufer" not accepted: the box as it stands decides
    EXPECT_EQ(services.clipboard.content, QStringLiteral(" "));
    // AutoText3 is written on exit without any accept.
    EXPECT_EQ(setting(kForm, QStringLiteral("AutoText3")), QStringLiteral("Адрес"));
    // HintE stores the user line's visibility on exit; it stays 0 here, and the next test sees 1.
    EXPECT_EQ(setting(kForm, QStringLiteral("HintE")), QStringLiteral("0"));
    // Untouched texts go back as they came.
    EXPECT_EQ(folder.read(QStringLiteral("Files/Text1.lxd")),
              TextCodec::toCp1251(u"Содержание...\r\nПервая ячейка\r\n"));

    services.clipboard.content = QStringLiteral("оставить");
    // A second run that never ticks Bufer leaves the clipboard as it was.
    ASSERT_TRUE(startProgram());
    exitRun();
    EXPECT_EQ(services.clipboard.content, QStringLiteral("оставить"));
}

TEST_F(SettingsWindowTest, TheUserLineShowsOnlyWhileHintEIsOn)
{
    // The system user name shown on the user line.
    services.system.user = QStringLiteral("ivan");
    ASSERT_TRUE(startProgram());
    auto *line = control<QLabel>(QStringLiteral("UserLine"));
    EXPECT_EQ(line->text(), QStringLiteral("Пользователь: ivan"));
    settings().selectNode(23);
    // isVisibleTo compares against the settings window, so the result does not depend on that
    // window being shown.
    EXPECT_FALSE(line->isVisibleTo(&settings()));
    settings().setUserLineVisible(true);
    EXPECT_TRUE(line->isVisibleTo(&settings()));
    exitRun();
    // The line's visibility is stored as HintE on exit.
    EXPECT_EQ(setting(kForm, QStringLiteral("HintE")), QStringLiteral("1"));
}

TEST_F(SettingsWindowTest, HelpOpensTheHelpFileOrSaysItIsMissing)
{
    ASSERT_TRUE(startProgram());
    auto *help = control<QPushButton>(QStringLiteral("HelpButton"));
    help->click();
    // While Help.html exists the desktop service opens it as a local file URL; once it is removed,
    // a message is shown instead.
    EXPECT_EQ(services.desktop.opened, QList<QUrl>({QUrl::fromLocalFile(folder.path(QStringLiteral("Help.html")))}));
    QFile::remove(folder.path(QStringLiteral("Help.html")));
    help->click();
    EXPECT_EQ(services.dialogs.texts(),
              QStringList({QStringLiteral("Справка не найдена! Обратитесь к разработчику!")}));
    exitRun();
}

} // namespace
