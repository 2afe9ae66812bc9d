/*
 * Tests the main window's four numbered timers and the duties they drive: intervals read from
 * settings, autosave with its tray balloon, the timer that hides the balloon, the sleep timer that
 * lowers window opacity after the pointer leaves, the hidden phrase that types a reply, the
 * editor's maximum length and keeping the selection on the clipboard. Each test writes its
 * settings under the "Form" section first and then calls startProgram itself, and some tests
 * restart the program in a loop. The fixture's dialog, tray, keyboard and clipboard services
 * record what the program did, and the tests check those records. main().everyTick() and the
 * direct duty calls stand in for waiting on the real timers wherever a test needs exact timing.
 */
#include "support/ProgramFixture.h"

#include "app/EditorMaxLength.h"
#include "app/HiddenPhrase.h"
#include "app/MainWindowTimers.h"
#include "app/SleepMode.h"
#include "app/TypeText.h"
#include "config/settings/SettingsWindow.h"
#include "documents/Document.h"
#include "ui/WindowLook.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {

using namespace Qt::StringLiterals;

// Section under which every setting in these tests is written and read back.
const QString kForm = u"Form"_s;

class TimersTest : public ProgramFixture
{
protected:
    void TearDown() override
    {
        // A looped test may already have closed the program, in which case closing again is
        // skipped.
        if (program) {
            main().document().setModified(false);
            closeAndExit();
        }
    }
    QTextEdit *editor() { return main().document().richEdit(); }
    SettingsWindow &settings() { return *context->forms.settings; }
    // Queues one accepted answer for the save dialog, runs Save As and returns the path with
    // ".txt" added, which is where the tests expect the file.
    QString saveAs(const QString &name)
    {
        services.dialogs.saveResults << FileDialogResult{true, folder.path(name), 1};
        main().commands().saveAs();
        return folder.path(name + u".txt"_s);
    }
    void spin(int msecs) { QTest::qWait(msecs); }
};

TEST_F(TimersTest, IntervalsComeFromTheSettingsWithTheMainWindowsOwnDefaults)
{
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(main().timer(1)->interval(), 1);
    EXPECT_TRUE(main().timer(1)->isActive());
    // With no settings written, timer 2 has a period of 0.
    EXPECT_EQ(main().timer(2)->interval(), 0);
    EXPECT_EQ(main().timer(3)->interval(), 5000);
    EXPECT_EQ(main().timer(4)->interval(), 1000); // not the settings window's 12000
    closeAndExit();

    writeSetting(kForm, u"AutoSaveMin"_s, u"2"_s);
    writeSetting(kForm, u"AutoSaveInt"_s, u"5"_s);
    writeSetting(kForm, u"HintTime"_s, u"9"_s);
    writeSetting(kForm, u"SleepTime"_s, u"3500"_s);
    ASSERT_TRUE(startProgram());
    // 125000 ms equals the 2 minutes of AutoSaveMin plus the 5 seconds of AutoSaveInt; 9000 equals
    // HintTime's 9 seconds, and SleepTime is used as it stands.
    EXPECT_EQ(main().timer(2)->interval(), 125000);
    EXPECT_EQ(main().timer(3)->interval(), 9000);
    EXPECT_EQ(main().timer(4)->interval(), 3500);
    // A period alone does not start timer 2; here nothing has been saved yet.
    EXPECT_FALSE(main().timer(2)->isActive());
}

TEST_F(TimersTest, AutosaveWithoutAPeriodNeverFires)
{
    // AutoSave is on but no period is written, so timer 2 stays stopped even after a save. The
    // later edit remains unsaved, no balloon appears, and the Save counter stays at the 1 from
    // Save As.
    writeSetting(kForm, u"AutoSave"_s, u"1"_s);
    ASSERT_TRUE(startProgram());
    editor()->insertPlainText(u"текст"_s);
    saveAs(u"doc"_s);
    EXPECT_FALSE(main().timer(2)->isActive());
    editor()->insertPlainText(u" ещё"_s);
    spin(50);
    EXPECT_TRUE(main().document().isModified());
    EXPECT_TRUE(services.tray.balloons.isEmpty());
    EXPECT_EQ(setting(kForm, u"Save"_s), u"1"_s);
}

TEST_F(TimersTest, AShortPeriodSavesAgainAndAgainWithABalloonUnlessSwitchedOff)
{
    // Two passes, each on a fresh program; note the expectations below: SaveShow "1" gives no
    // balloon and SaveShow "0" gives one.
    for (const bool saveShow : {false, true}) {
        SCOPED_TRACE(saveShow ? "SaveShow on" : "SaveShow off");
        writeSetting(kForm, u"AutoSave"_s, u"1"_s);
        writeSetting(kForm, u"AutoSaveInt"_s, u"1"_s);
        writeSetting(kForm, u"SaveShow"_s, saveShow ? u"1"_s : u"0"_s);
        writeSetting(kForm, u"Save"_s, u"0"_s);
        services.tray.balloons.clear();
        QFile::remove(folder.path(u"auto.txt"_s)); // else Save As asks before replacing it
        ASSERT_TRUE(startProgram());
        EXPECT_EQ(main().timer(2)->interval(), 1000);
        main().timer(2)->setInterval(20); // as the settings window's "Принять" may set it
        editor()->insertPlainText(u"первое"_s);
        const QString path = saveAs(u"auto"_s);
        ASSERT_TRUE(main().timer(2)->isActive());
        editor()->insertPlainText(u" второе"_s);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return folder.read(u"auto.txt"_s) == TextCodec::toCp1251(u"первое второе"); }));
        EXPECT_FALSE(main().document().isModified());
        // Timer 3 is running after the autosave in both passes.
        EXPECT_TRUE(main().timer(3)->isActive());
        // It keeps saving, modified or not.
        ASSERT_TRUE(QTest::qWaitFor([&] { return setting(kForm, u"Save"_s).toInt() >= 4; }));
        if (saveShow) {
            EXPECT_TRUE(services.tray.balloons.isEmpty());
        } else {
            ASSERT_FALSE(services.tray.balloons.isEmpty());
            EXPECT_EQ(services.tray.balloons.first().title, u"Автосохранение"_s);
            EXPECT_EQ(services.tray.balloons.first().text, u"Файл автоматически сохранён!"_s);
            // The balloon asks the tray for 10000 ms; timer 3 decides when it is hidden.
            EXPECT_EQ(services.tray.balloons.first().msecs, 10000);
        }
        // Autosave writes back to the Save As path rather than to a new file.
        EXPECT_EQ(main().document().path(), path);
        closeAndExit();
    }
}

TEST_F(TimersTest, AFailedAutosaveIsNotAnnouncedAsDone)
{
    writeSetting(kForm, u"AutoSave"_s, u"1"_s);
    ASSERT_TRUE(startProgram());
    editor()->insertPlainText(u"текст"_s);
    const QString path = saveAs(u"doc"_s);
    // The file's place is taken by a folder: the next save cannot be written.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    editor()->insertPlainText(u" ещё"_s);
    services.dialogs.messages.clear();
    // A long period keeps the real timer from firing, so the single autoSaveTick call below is the
    // only attempt.
    main().timer(2)->setInterval(60000);
    main().timerDuties().autoSaveTick();
    // The failure gives exactly one error message and no balloon, and the document stays modified.
    ASSERT_EQ(services.dialogs.messages.size(), 1);
    EXPECT_EQ(services.dialogs.messages.first().kind, MessageKind::Error);
    EXPECT_TRUE(services.tray.balloons.isEmpty());
    EXPECT_TRUE(main().document().isModified());
}

TEST_F(TimersTest, TheBalloonTimerHidesTheBalloonAndStops)
{
    writeSetting(kForm, u"HintTime"_s, u"1"_s);
    ASSERT_TRUE(startProgram());
    main().showBalloon(u"Заголовок"_s, u"Текст"_s);
    ASSERT_EQ(services.tray.balloons.size(), 1);
    // HintTime 1 does not change the 10000 ms passed to the tray; timer 3 hides the balloon.
    EXPECT_EQ(services.tray.balloons.first().msecs, 10000);
    EXPECT_TRUE(main().timer(3)->isActive());
    EXPECT_EQ(services.tray.hides, 0);
    main().timer(3)->setInterval(10);
    // Shortened to 10 ms, timer 3 hides the balloon once and then stands stopped rather than
    // repeating.
    ASSERT_TRUE(QTest::qWaitFor([&] { return services.tray.hides == 1; }));
    EXPECT_FALSE(main().timer(3)->isActive());
}

TEST_F(TimersTest, LeavingTheWindowLowersTheOpacityOnlyWithSleepOn)
{
    for (const bool sleep : {true, false}) {
        SCOPED_TRACE(sleep ? "Sleep on" : "Sleep off");
        writeSetting(kForm, u"Sleep"_s, sleep ? u"1"_s : u"0"_s);
        writeSetting(kForm, u"SleepAlphaBlendValue"_s, u"120"_s);
        writeSetting(kForm, u"AlphaBlend"_s, u"230"_s);
        ASSERT_TRUE(startProgram());
        // The headless platform turns a cursor jump into a move over the
        // window later, and never says the pointer left: let each settle.
        QCursor::setPos(main().frameGeometry().center());
        QTest::qWait(40);
        // With the pointer over the window, a tick does not start the stopped sleep timer.
        main().timer(4)->stop();
        main().everyTick();
        EXPECT_FALSE(main().timer(4)->isActive());

        QCursor::setPos(main().frameGeometry().bottomRight() + QPoint(40, 40));
        QCoreApplication::processEvents();
        main().everyTick();
        // With the pointer outside the frame, the tick starts timer 4.
        ASSERT_TRUE(main().timer(4)->isActive());
        // Later ticks outside do not start the count again.
        const int remaining = main().timer(4)->remainingTime();
        QTest::qWait(30);
        main().everyTick();
        // Less time remaining shows the second tick did not restart the count.
        EXPECT_LT(main().timer(4)->remainingTime(), remaining);
        if (sleep) {
            main().timer(4)->setInterval(10);
            main().timer(4)->start();
            // With Sleep on, expiry sets the opacity to SleepAlphaBlendValue (120).
            ASSERT_TRUE(QTest::qWaitFor([&] { return windowAlpha(&main()) == 120; }));
        }
        // The count runs out: the timer stops, asleep or not.
        main().timerDuties().sleepMode().fallAsleep();
        EXPECT_FALSE(main().timer(4)->isActive());
        // With Sleep off the opacity keeps AlphaBlend's 230.
        EXPECT_EQ(windowAlpha(&main()), sleep ? 120 : 230);

        // Mouse movement over the editor wakes the window at once.
        main().timer(4)->start();
        QTest::mouseMove(editor()->viewport(), QPoint(5, 5));
        // Moving over the editor restores AlphaBlend at once and stops timer 4 in both passes.
        EXPECT_EQ(windowAlpha(&main()), 230);
        EXPECT_FALSE(main().timer(4)->isActive());
        closeAndExit();
    }
}

TEST_F(TimersTest, AKeyTypedInTheEditorWakesTheWindow)
{
    writeSetting(kForm, u"Sleep"_s, u"1"_s);
    writeSetting(kForm, u"SleepAlphaBlendValue"_s, u"90"_s);
    ASSERT_TRUE(startProgram());
    main().timerDuties().sleepMode().fallAsleep();
    ASSERT_EQ(windowAlpha(&main()), 90);
    main().timer(4)->start();
    QTest::keyClick(editor(), Qt::Key_A);
    // 255 here, since this test writes no AlphaBlend.
    EXPECT_EQ(windowAlpha(&main()), 255);
    EXPECT_FALSE(main().timer(4)->isActive());
}

TEST_F(TimersTest, TheHiddenPhraseWorksOnlyAsTheWholeText)
{
    ASSERT_TRUE(startProgram());
    HiddenPhrase &phrase = main().timerDuties().hiddenPhrase();
    // No pause, so the typer works without waiting between steps.
    phrase.typer().setPause(0);
    // These differ from the phrase by punctuation, case, an extra line or a prefix; none of them
    // may trigger it or change the text.
    for (const QString &other : {u"Lettrix forever on!"_s, u"lettrix forever on"_s, u"Lettrix forever on\nP.S."_s,
                                 u"Say Lettrix forever on"_s}) {
        SCOPED_TRACE(other.toStdString());
        editor()->clear();
        editor()->insertPlainText(other);
        main().everyTick();
        EXPECT_FALSE(phrase.isTyping());
        EXPECT_EQ(main().document().plainText(), other);
    }

    editor()->clear();
    QTest::keyClicks(editor(), u"Lettrix forever on"_s);
    main().everyTick();
    EXPECT_TRUE(phrase.isTyping());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !phrase.isTyping(); }));
    EXPECT_EQ(main().document().plainText(), u"The Easter Egg!!!\nIt is the big easter egg!..\nHappy day..."_s);
    // The "on" phrase also makes the settings window's user line visible, and "off" hides it
    // again.
    EXPECT_TRUE(settings().userLineVisible());

    editor()->clear();
    editor()->insertPlainText(u"Lettrix forever off"_s);
    main().everyTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !phrase.isTyping(); }));
    EXPECT_EQ(main().document().plainText(), u"The Easter Egg is latent!"_s);
    // After the "off" reply the caret is at the start of the text.
    EXPECT_EQ(editor()->textCursor().position(), 0);
    EXPECT_FALSE(settings().userLineVisible());
}

TEST_F(TimersTest, KeysPressedWhileThePhraseIsTypedComeAfterIt)
{
    ASSERT_TRUE(startProgram());
    TypeText &typer = main().timerDuties().hiddenPhrase().typer();
    // A 20 ms pause keeps typing going while the key and the mouse click arrive.
    typer.setPause(20);
    bool done = false;
    typer.type(u"ab\rc"_s, [&done] { done = true; });
    QTest::keyClick(editor(), Qt::Key_X);
    QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }));
    // The "\r" came out as a line break, and the "x" typed meanwhile lands after the whole phrase
    // even though the mouse was clicked near the start.
    EXPECT_EQ(main().document().plainText(), u"ab\ncx"_s);
    EXPECT_FALSE(typer.isTyping());
}

TEST_F(TimersTest, TheMaximumLengthLimitsWhatIsTypedButNeverALoadedFile)
{
    ASSERT_TRUE(startProgram());
    settings().setMaxLengthText(u"5"_s);
    main().everyTick();
    EXPECT_EQ(main().timerDuties().maxLength().limit(), 5);
    QTest::keyClicks(editor(), u"abcdefg"_s);
    // Keys past the 5-character limit are dropped, Return included.
    EXPECT_EQ(main().document().plainText(), u"abcde"_s);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(main().document().plainText(), u"abcde"_s);
    // Inserted text is cut at the limit, and undo still gets back past it.
    editor()->clear();
    editor()->insertPlainText(u"12"_s);
    editor()->insertPlainText(u"3456789"_s);
    EXPECT_EQ(main().document().plainText(), u"12345"_s);
    // At most five undo steps; undo must still reach the empty text from before the cut insert.
    for (int k = 0; k < 5 && editor()->document()->isUndoAvailable(); ++k)
        editor()->undo();
    EXPECT_EQ(main().document().plainText(), QString());

    folder.write(u"long.txt"_s, "0123456789");
    // A loaded file may exceed the limit: all 10 characters stay.
    ASSERT_TRUE(main().document().loadDirect(folder.path(u"long.txt"_s)).ok);
    EXPECT_EQ(main().document().plainText(), u"0123456789"_s);
    QTest::keyClicks(editor(), u"z"_s);
    // Already over the limit, typing adds nothing, while Delete still shortens the text to 9.
    EXPECT_EQ(main().document().plainText(), u"0123456789"_s);
    QTest::keyClick(editor(), Qt::Key_Delete);
    EXPECT_EQ(main().document().plainText(), u"123456789"_s);

    // "0", an empty field or no number at all: no limit of ours.
    for (const QString &text : {u"0"_s, u""_s, u"abc"_s}) {
        settings().setMaxLengthText(text);
        main().everyTick();
        EXPECT_EQ(main().timerDuties().maxLength().limit(), 0) << text.toStdString();
    }
    // The loop ends with "abc", and the field is not emptied by the ticks that followed.
    EXPECT_EQ(settings().maxLengthText().isEmpty(), false);
}

TEST_F(TimersTest, AnEmptiedMaximumLengthFieldShowsZeroAfterOneTick)
{
    ASSERT_TRUE(startProgram());
    // The maximum length field is found by its object name in the settings window.
    auto *field = settings().findChild<QLineEdit *>(u"MaxLength"_s);
    ASSERT_NE(field, nullptr);
    field->setText(u"12"_s);
    main().everyTick();
    EXPECT_EQ(main().timerDuties().maxLength().limit(), 12);
    // Emptied while it keeps the focus: the tick, not the loss of focus, puts "0" there.
    field->clear();
    EXPECT_EQ(field->text(), QString());
    main().everyTick();
    EXPECT_EQ(field->text(), u"0"_s);
    EXPECT_EQ(main().timerDuties().maxLength().limit(), 0);
}

TEST_F(TimersTest, WithBufer2TheSelectionIsKeptOnTheClipboard)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "Bufer2 on" : "Bufer2 off");
        writeSetting(kForm, u"Bufer2"_s, on ? u"1"_s : u"0"_s);
        services.clipboard.content = u"earlier"_s;
        ASSERT_TRUE(startProgram());
        editor()->insertPlainText(u"one two\nthree"_s);
        main().everyTick();
        // Nothing is selected, so the clipboard keeps its earlier content in both passes.
        EXPECT_EQ(services.clipboard.content, u"earlier"_s); // nothing selected
        QTextCursor c = editor()->textCursor();
        c.setPosition(4);
        // From position 4, just after "one ", to the end selects "two\nthree".
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        editor()->setTextCursor(c);
        main().everyTick();
        EXPECT_EQ(services.clipboard.content, on ? u"two\nthree"_s : u"earlier"_s);
        services.clipboard.content = u"from elsewhere"_s;
        main().everyTick();
        // With Bufer2 on, each tick puts the selection back over whatever else was placed on the
        // clipboard.
        EXPECT_EQ(services.clipboard.content, on ? u"two\nthree"_s : u"from elsewhere"_s);
        main().document().setModified(false);
        closeAndExit();
    }
}

} // namespace
