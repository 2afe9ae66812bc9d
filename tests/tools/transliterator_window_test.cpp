/*
 * Drives the transliterator tool window, which is opened by the main window's N235 action. Text
 * goes into the input pane, SpeedButton1 translates it line by line into the output pane, and the
 * output can be saved, saved as selection, quick-saved or left unsaved when the window closes.
 * Which buttons and menu items are enabled depends on whether each pane holds text, whether the
 * output has a file name and whether it changed. Save results and message answers are queued on
 * the dialog service before each action. The splitter heights come from the Form settings and are
 * written back on every close attempt.
 */
#include "tool_window_fixture.h"

#include "tools/TransliteratorWindow.h"
#include "ui/WindowLook.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// The settings section that holds the window's opacity, pane heights and quick-save folder.
const QString kForm = QStringLiteral("Form");

class TransliteratorWindowTest : public ToolWindowFixture
{
protected:
    TransliteratorWindow &window() { return *context->forms.transliterator; }
    QPushButton *button(const char *name) { return control<QPushButton>(&window(), name); }
    QAction *item(const char *name) { return control<QAction>(&window(), name); }
    void open()
    {
        ASSERT_TRUE(startProgram());
        trigger("N235");
    }
    void typeAndTranslate(const QString &text)
    {
        // The input is set directly and then translated with the button, so only the button's path
        // to translate() is exercised.
        window().input()->setPlainText(text);
        button("SpeedButton1")->click();
    }
};

TEST_F(TransliteratorWindowTest, OpensFromItsCommandAndTranslatesLineByLine)
{
    writeSetting(kForm, QStringLiteral("AlphaBlend"), QStringLiteral("180"));
    open();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isModal());
    // The AlphaBlend setting of 180 becomes the window's opacity when it opens.
    EXPECT_EQ(windowAlpha(&window()), 180);
    EXPECT_EQ(lastLogEntry(), QStringLiteral("Запуск транслитератора"));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Новый - Транслитератор"));

    typeAndTranslate(QStringLiteral("Щука\n\nОбъём"));
    // Each input line is translated separately, and the empty middle line stays an empty block, so
    // the output has 3 blocks.
    EXPECT_EQ(window().output()->toPlainText(), QStringLiteral("Sshuka\n\nOb'yom"));
    EXPECT_EQ(window().output()->document()->blockCount(), 3);

    // An emptied input gives an empty output, not an empty line (the
    // button is disabled then; "Очистить" translates the empty input).
    window().input()->clear();
    EXPECT_FALSE(button("SpeedButton1")->isEnabled());
    // translate() is called directly because the button is disabled while the input is empty, and
    // the result must be an empty document, not one empty line.
    window().translate();
    EXPECT_TRUE(window().output()->document()->isEmpty());
    exitRun();
}

TEST_F(TransliteratorWindowTest, CommandsFollowWhatThePanesHold)
{
    open();
    const char *onInput[] = {"SpeedButton1", "SpeedButton6"};
    const char *onInputItems[] = {"N1", "N15", "N5", "N6", "N8", "N10", "N11", "N13"};
    const char *onOutput[] = {"SpeedButton4", "SpeedButton5", "SpeedButton7"};
    const char *onOutputItems[] = {"N25", "N26", "N27", "N19", "N20", "N22"};
    // input and output say whether the commands that need input text and those that need output
    // text should be enabled; N3, N7, N17 and SpeedButton2 are enabled in every state.
    const auto expectState = [&](bool input, bool output) {
        for (const char *name : onInput)
            EXPECT_EQ(button(name)->isEnabled(), input) << name;
        for (const char *name : onInputItems)
            EXPECT_EQ(item(name)->isEnabled(), input) << name;
        for (const char *name : onOutput)
            EXPECT_EQ(button(name)->isEnabled(), output) << name;
        for (const char *name : onOutputItems)
            EXPECT_EQ(item(name)->isEnabled(), output) << name;
        for (const char *name : {"N3", "N7", "N17"})
            EXPECT_TRUE(item(name)->isEnabled()) << name;
        EXPECT_TRUE(button("SpeedButton2")->isEnabled());
    };
    expectState(false, false);
    window().input()->setPlainText(QStringLiteral("Эхо"));
    expectState(true, false);
    button("SpeedButton1")->click();
    expectState(true, true);
    exitRun();
}

TEST_F(TransliteratorWindowTest, SaveIsOfferedOnlyForANamedOutputThatChanged)
{
    open();
    typeAndTranslate(QStringLiteral("сыр\nКиїв"));
    // Save needs a file name, so fresh output is modified yet neither the button nor N24 can save
    // it.
    EXPECT_FALSE(button("SpeedButton3")->isEnabled());
    EXPECT_FALSE(item("N24")->isEnabled());
    EXPECT_TRUE(window().isOutputModified());

    const QString typed = folder.path(QStringLiteral("a.txt"));
    services.dialogs.saveResults = {FileDialogResult{true, typed, 1}};
    button("SpeedButton7")->click();
    ASSERT_EQ(services.dialogs.saveRequests.size(), 1);
    EXPECT_EQ(services.dialogs.saveRequests[0].title, QStringLiteral("Lettrix - Сохранить транслит как:"));
    EXPECT_EQ(services.dialogs.saveRequests[0].filters.size(), 4);
    // Filter 1 adds ".txt" even to a name that already ends in it, and lines are written in CP1251
    // with CRLF.
    EXPECT_EQ(folder.read(QStringLiteral("a.txt.txt")), TextCodec::toCp1251(u"sy'r\r\nKiїv"));
    EXPECT_EQ(window().windowTitle(), typed + QStringLiteral(".txt - Транслитератор"));
    EXPECT_TRUE(button("SpeedButton3")->isEnabled());
    EXPECT_FALSE(window().isOutputModified());

    typeAndTranslate(QStringLiteral("Жук"));
    EXPECT_TRUE(button("SpeedButton3")->isEnabled());
    button("SpeedButton3")->click();
    // With a file name, Save overwrites the same file and disables the button; the N24 menu item
    // does not follow.
    EXPECT_EQ(folder.read(QStringLiteral("a.txt.txt")), QByteArray("Zhuk"));
    EXPECT_FALSE(button("SpeedButton3")->isEnabled());
    EXPECT_TRUE(item("N24")->isEnabled()) << "the menu item keeps its state";
    EXPECT_FALSE(window().isOutputModified());

    // "Все файлы" adds no extension.
    services.dialogs.saveResults = {FileDialogResult{true, folder.path(QStringLiteral("b")), 4}};
    item("N25")->trigger();
    EXPECT_EQ(folder.read(QStringLiteral("b")), QByteArray("Zhuk"));
    exitRun();
}

TEST_F(TransliteratorWindowTest, NoBreakSpacesSurviveTranslationAndSave)
{
    open();
    typeAndTranslate(QStringLiteral("№\u00A05 Я"));
    // toRawText is used because QTextDocument::toPlainText turns a no-break space into a plain
    // space, which would hide a lost U+00A0.
    EXPECT_EQ(window().output()->document()->toRawText(), QStringLiteral("№\u00A05 Ya"));
    services.dialogs.saveResults = {FileDialogResult{true, folder.path(QStringLiteral("nbsp")), 4}};
    button("SpeedButton7")->click();
    // The expected bytes show the no-break space written to the file as a single byte, kept
    // separate from the ordinary space before "Ya".
    EXPECT_EQ(folder.read(QStringLiteral("nbsp")), QByteArray("\xB9\xA0"
                                                              "5 Ya"));
    exitRun();
}

TEST_F(TransliteratorWindowTest, SaveSelectionWantsASelectionAndKeepsNameAndFlag)
{
    open();
    typeAndTranslate(QStringLiteral("Щи да каша"));
    // With nothing selected, the window shows a message and opens no save dialog.
    button("SpeedButton4")->click();
    EXPECT_EQ(services.dialogs.texts(), QStringList{QStringLiteral("Сначала выделите нужный фрагмент текста!")});
    EXPECT_TRUE(services.dialogs.saveRequests.isEmpty());

    QTextCursor cursor = window().output()->textCursor();
    cursor.setPosition(0);
    // Characters 0 to 4 of "Sshi da kasha" select "Sshi".
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    window().output()->setTextCursor(cursor);
    services.dialogs.saveResults = {FileDialogResult{true, folder.path(QStringLiteral("part")), 2}};
    button("SpeedButton4")->click();
    EXPECT_EQ(services.dialogs.saveRequests.value(0).title, QStringLiteral("Lettrix - Сохранить транслит:"));
    // Filter 2 adds ".rtf", while the saved content is the plain selected text.
    EXPECT_EQ(folder.read(QStringLiteral("part.rtf")), QByteArray("Sshi"));
    EXPECT_TRUE(window().isOutputModified());
    // Saving a selection leaves the output modified and does not give the window a file name.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Новый - Транслитератор"));
    exitRun();
}

TEST_F(TransliteratorWindowTest, QuickSaveWritesADatedFileAndReportsInABalloon)
{
    open();
    typeAndTranslate(QStringLiteral("Привет"));
    // A quick save writes into the Quick Save folder and reports in a tray balloon shown for 10000
    // ms instead of a dialog.
    button("SpeedButton5")->click();
    const QString folderPath = folder.path(QStringLiteral("Quick Save/"));
    const QString name = QStringLiteral("12.12.2026 - 10.30.15 - Транслит.txt");
    EXPECT_EQ(folder.read(QStringLiteral("Quick Save/") + name), QByteArray("Privet"));
    ASSERT_EQ(services.tray.balloons.size(), 1);
    EXPECT_EQ(services.tray.balloons[0].title, QStringLiteral("Быстрое сохранение"));
    EXPECT_EQ(services.tray.balloons[0].text, QStringLiteral("Транслит сохранён в ") + name +
                                                  QStringLiteral("\rФайл находится в папке: \r") + folderPath);
    EXPECT_EQ(services.tray.balloons[0].msecs, 10000);
    EXPECT_FALSE(window().isOutputModified());
    // The output counts as saved, yet the window keeps no file name.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Новый - Транслитератор"));
    exitRun();
}

TEST_F(TransliteratorWindowTest, AQuickSaveIntoAMissingFolderReportsAndKeepsTheFlag)
{
    // The quick-save folder setting points at a folder that does not exist.
    writeSetting(kForm, QStringLiteral("TransSaveDir"), folder.path(QStringLiteral("nowhere/")));
    open();
    typeAndTranslate(QStringLiteral("Привет"));
    item("N27")->trigger();
    EXPECT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_TRUE(services.tray.balloons.isEmpty());
    EXPECT_TRUE(window().isOutputModified());
    // The failure is reported by one message, the modified flag stays set, and the missing folder
    // is not created.
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("nowhere"))));
    exitRun();
}

TEST_F(TransliteratorWindowTest, CloseAsksAboutAChangedOutputAndStoresTheHeightsEvenOnCancel)
{
    writeSetting(kForm, QStringLiteral("TransMemo1"), QStringLiteral("150"));
    writeSetting(kForm, QStringLiteral("TransMemo2"), QStringLiteral("120"));
    open();
    // The stored heights of 150 and 120 are applied to the splitter on opening.
    EXPECT_EQ(window().splitter()->sizes(), QList<int>({150, 120}));
    typeAndTranslate(QStringLiteral("Эхо"));
    window().splitter()->setSizes({200, 70});

    services.dialogs.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(services.dialogs.texts(),
              QStringList{QStringLiteral("Текст в файле был изменён.\r\rСохранить изменения?")});
    // The heights are written back even though Cancel kept the window open.
    EXPECT_EQ(setting(kForm, QStringLiteral("TransMemo1")), QStringLiteral("200"));
    EXPECT_EQ(setting(kForm, QStringLiteral("TransMemo2")), QStringLiteral("70"));

    // Yes with a cancelled Save As: the text is not lost.
    services.dialogs.answers = {MessageAnswer::Yes};
    // With Yes and no queued save result, Save As is cancelled, so the window stays open and the
    // text is kept.
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());

    services.dialogs.answers = {MessageAnswer::No};
    EXPECT_TRUE(window().close());
    EXPECT_FALSE(window().isVisible());
    // The panes keep their text for the next opening.
    trigger("N235");
    // Closing only hides the window, so reopening with N235 finds the translated text still there.
    EXPECT_EQ(window().output()->toPlainText(), QStringLiteral("E'ho"));
    exitRun();
}

TEST_F(TransliteratorWindowTest, TheOutputPaneNeverGetsLowerThanFortyPixels)
{
    open();
    // The splitter refuses to make the output pane lower than 40 pixels.
    window().splitter()->setSizes({300, 5});
    EXPECT_GE(window().output()->height(), 40);
    EXPECT_GE(window().splitter()->sizes().value(1), 40);
    exitRun();
}

TEST_F(TransliteratorWindowTest, LowStoredHeightsStillLeaveRoomForEveryButton)
{
    writeSetting(kForm, QStringLiteral("TransMemo1"), QStringLiteral("10"));
    writeSetting(kForm, QStringLiteral("TransMemo2"), QStringLiteral("10"));
    open();
    // Even with stored heights of 10, the output pane keeps its minimum and the window is tall
    // enough for these buttons.
    EXPECT_GE(window().output()->height(), 40);
    for (const char *name : {"SpeedButton5", "BitBtn1"}) {
        const QRect shown = button(name)->geometry();
        EXPECT_LE(shown.bottom(), window().height()) << name;
        EXPECT_GE(shown.height(), button(name)->minimumSizeHint().height()) << name;
    }
    exitRun();
}

TEST_F(TransliteratorWindowTest, OpenAsksThenLoadsPlainTextOrRtfWithoutTranslating)
{
    folder.write(QStringLiteral("in.txt"), TextCodec::toCp1251(u"Мир\r\nдом"));
    folder.write(QStringLiteral("in.lxd"), QByteArray("{\\rtf1\\ansi\\ansicpg1251 {\\b \\'cc\\'e8\\'f0}\\par}"));
    open();
    // Opening a file first asks for confirmation, and Cancel stops before any open dialog.
    services.dialogs.answers = {MessageAnswer::Cancel};
    button("SpeedButton2")->click();
    EXPECT_TRUE(services.dialogs.openRequests.isEmpty());

    services.dialogs.answers = {MessageAnswer::Ok};
    services.dialogs.openResults = {FileDialogResult{true, folder.path(QStringLiteral("in.txt")), 1}};
    button("SpeedButton2")->click();
    ASSERT_EQ(services.dialogs.openRequests.size(), 1);
    EXPECT_EQ(services.dialogs.openRequests[0].title, QStringLiteral("Lettrix - Открыть текст:"));
    // CRLF line ends become plain line breaks, and loading does not translate, so the output stays
    // empty.
    EXPECT_EQ(window().input()->toPlainText(), QStringLiteral("Мир\nдом"));
    EXPECT_TRUE(window().output()->document()->isEmpty());

    services.dialogs.answers = {MessageAnswer::Ok};
    // Filter 3 loads the file as RTF, so the bold formatting of the first fragment survives.
    services.dialogs.openResults = {FileDialogResult{true, folder.path(QStringLiteral("in.lxd")), 3}};
    item("N17")->trigger();
    EXPECT_EQ(window().input()->toPlainText(), QStringLiteral("Мир"));
    EXPECT_TRUE(window().input()->document()->begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    exitRun();
}

TEST_F(TransliteratorWindowTest, ClearAsksFirst)
{
    open();
    typeAndTranslate(QStringLiteral("Да"));
    services.dialogs.answers = {MessageAnswer::Cancel};
    // Clearing asks first: Cancel keeps the input, and Ok through the N15 item empties both panes.
    button("SpeedButton6")->click();
    EXPECT_EQ(window().input()->toPlainText(), QStringLiteral("Да"));
    services.dialogs.answers = {MessageAnswer::Ok};
    item("N15")->trigger();
    EXPECT_TRUE(window().input()->document()->isEmpty());
    EXPECT_TRUE(window().output()->document()->isEmpty());
    EXPECT_EQ(services.dialogs.texts().value(0), QStringLiteral("Вы точно хотите очистить окно ввода?"));
    exitRun();
}

} // namespace
