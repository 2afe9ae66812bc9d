/*
 * Tests the menu style editor by saving and reopening .lxs files. A saved file is Base64 over
 * CP1251 INI-style text, and opening one is refused whenever the password field does not match the
 * stored password. The fixture starts the program in SetUp and exits it in TearDown. Dialog
 * answers, file-dialog results and colour choices are queued on the fixture's dialog service
 * before the call that consumes them, in the order the editor asks. Other tests check which edits
 * mark the style modified, how closing with unsaved changes behaves, how the preview is isolated
 * and how the password mask is kept.
 */
#include "config/Base64.h"
#include "config/StyleFile.h"
#include "config/TextCodec.h"
#include "support/TypeText.h"
#include "tools/StyleEditorWindow.h"
#include "tools/tool_window_fixture.h"
#include "ui/MenuRenderer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// An accepted file-dialog result with the given path and the first filter selected.
FileDialogResult chosen(const QString &path)
{
    return FileDialogResult{true, path, 1};
}

// The expected decoded text of a style that nothing has touched: the Style header plus 9 colours,
// the Settings header plus 2 flags, and the Info header plus 6 empty fields, 20 CRLF lines in all.
const QByteArray EmptyStyleText = "[Style]\r\nCheckedColor=16777215\r\nColor=16777215\r\nDisabledColor=16777215\r\n"
                                  "IconBackColor=16777215\r\nMenuBarColor=-16777186\r\nSelectBorderColor=16777215\r\n"
                                  "SelectColor=16777215\r\nSelectFontColor=16777215\r\nSeparatorColor=16777215\r\n"
                                  "[Settings]\r\nGradient=0\r\nFlatMenu=0\r\n"
                                  "[Info]\r\nName=\r\nVer=\r\nAvtor=\r\nDate=\r\nCode=\r\nAbout=\r\n";

} // namespace

class StyleEditorTest : public ToolWindowFixture
{
protected:
    // The program is started before every test, so each test begins with an editor on a running
    // program.
    void SetUp() override
    {
        ToolWindowFixture::SetUp();
        ASSERT_TRUE(startProgram());
    }
    void TearDown() override
    {
        // exitRun is skipped when no program is running, for example after a test that has already
        // closed and exited it.
        if (program)
            exitRun();
    }
    StyleEditorWindow &editor() { return *program->forms().styleEditor; }
    // The field is found by findChild directly, without the failure that control() records, so a
    // missing EditN gives a null pointer.
    QLineEdit *field(int k) { return editor().findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(k)); }
    QPushButton *saveButton() { return control<QPushButton>(&editor(), "SpeedButton4"); }
    // The field is cleared and then typed into key by key, so the editor's change handling runs
    // just as it would for a user.
    void type(int k, const QString &text)
    {
        field(k)->clear();
        typeText(field(k), text);
    }
    QString saveAs(const QString &relative)
    {
        // The dialog result is queued before saveAs() asks for it, and the call must report
        // success.
        services.dialogs.saveResults << chosen(folder.path(relative));
        EXPECT_TRUE(editor().saveAs());
        return editor().fileName();
    }
};

TEST_F(StyleEditorTest, AStyleWithNothingChangedSavesTheTwentyLinesInBase64)
{
    const QString path = saveAs(QStringLiteral("Skins/Empty"));
    // The .lxs extension is added to a name chosen without one.
    EXPECT_EQ(path, folder.path(QStringLiteral("Skins/Empty.lxs")));
    EXPECT_EQ(folder.read(QStringLiteral("Skins/Empty.lxs")), Base64::encode(EmptyStyleText));
    ASSERT_EQ(services.dialogs.saveRequests.size(), 1);
    const FileDialogRequest &request = services.dialogs.saveRequests[0];
    EXPECT_EQ(request.title, QStringLiteral("Lettrix - Сохранить стиль меню как:"));
    ASSERT_EQ(request.filters.size(), 1);
    EXPECT_EQ(request.filters[0].patterns, QStringLiteral("*.lxs"));
    // The save dialog opens in the Skins folder, offers only the *.lxs filter, and afterwards the
    // title names the file and Save is disabled again.
    EXPECT_EQ(request.directory, folder.path(QStringLiteral("Skins")));
    EXPECT_EQ(editor().windowTitle(), path + QStringLiteral(" - Редактор стилей меню"));
    EXPECT_FALSE(saveButton()->isEnabled());
}

TEST_F(StyleEditorTest, SaveWithoutAFileIsSaveAs)
{
    type(1, QStringLiteral("Мой стиль"));
    services.dialogs.saveResults << chosen(folder.path(QStringLiteral("Skins/Mine.lxs")));
    // With no file name yet, save() goes through the Save As dialog, which proposes the text of
    // Edit1 as the file name.
    EXPECT_TRUE(editor().save());
    EXPECT_EQ(services.dialogs.saveRequests.value(0).fileName, QStringLiteral("Мой стиль"));
    const QByteArray plain = Base64::decode(folder.read(QStringLiteral("Skins/Mine.lxs")));
    // The name is stored in CP1251 inside the decoded text, and saving clears the modified flag.
    EXPECT_TRUE(plain.contains("Name=" + TextCodec::toCp1251(u"Мой стиль") + "\r\n"));
    EXPECT_FALSE(editor().styleModified());
}

TEST_F(StyleEditorTest, AProtectedStyleOpensOnlyWithItsPassword)
{
    type(1, QStringLiteral("Секретный"));
    // Edit5 holds the password that is written into the saved style.
    type(5, QStringLiteral("пароль"));
    const QString path = saveAs(QStringLiteral("Skins/Locked.lxs"));
    const QByteArray stored = folder.read(QStringLiteral("Skins/Locked.lxs"));

    // The editor clears only after a Yes answer to its question.
    services.dialogs.answers << MessageAnswer::Yes; // clear the template
    editor().clear();
    EXPECT_TRUE(field(1)->text().isEmpty());

    // No password typed: refused, nothing loaded, the file as it was.
    services.dialogs.openResults << chosen(path);
    editor().open();
    EXPECT_EQ(services.dialogs.texts().constLast(),
              QStringLiteral("Пароль на открытие стиля не совпадает с введёным!"));
    EXPECT_TRUE(field(1)->text().isEmpty());
    // A refused open neither loads fields nor rewrites the file, and the editor keeps no file
    // name.
    EXPECT_EQ(folder.read(QStringLiteral("Skins/Locked.lxs")), stored);
    // The refused file does not become the one a save writes to.
    EXPECT_TRUE(editor().fileName().isEmpty());

    // The comparison is case-sensitive, so "Пароль" does not match the saved "пароль".
    type(5, QStringLiteral("Пароль"));             // another case is another password
    // Typing in the password field marks the style modified, so open() first asks about saving; No
    // lets it go on.
    services.dialogs.answers << MessageAnswer::No; // the typing marked the style modified
    services.dialogs.openResults << chosen(path);
    editor().open();
    EXPECT_TRUE(field(1)->text().isEmpty());

    type(5, QStringLiteral("пароль"));
    services.dialogs.answers << MessageAnswer::No;
    services.dialogs.openResults << chosen(path);
    editor().open();
    EXPECT_EQ(field(1)->text(), QStringLiteral("Секретный"));
    EXPECT_EQ(editor().fileName(), path);
    // A successful open takes the file name and enables Save, yet leaves the style unmodified and
    // the file as it was.
    EXPECT_TRUE(saveButton()->isEnabled());
    EXPECT_FALSE(editor().styleModified());
    EXPECT_EQ(folder.read(QStringLiteral("Skins/Locked.lxs")), stored);
}

TEST_F(StyleEditorTest, AStyleWithoutPasswordOpensOnlyWhileTheFieldIsEmpty)
{
    const QString path = saveAs(QStringLiteral("Skins/Open.lxs"));
    // A style saved with no password opens only while the password field is empty, so typing "x"
    // gets it refused.
    type(5, QStringLiteral("x"));
    services.dialogs.answers << MessageAnswer::No;
    services.dialogs.openResults << chosen(path);
    editor().open();
    EXPECT_EQ(services.dialogs.texts().constLast(),
              QStringLiteral("Пароль на открытие стиля не совпадает с введёным!"));
}

TEST_F(StyleEditorTest, AFileThatDoesNotDecodeIsRefusedAndKeepsItsContent)
{
    // Text that is not Base64, and plain style text that was never encoded, both get the same
    // password message and stay unchanged on disk.
    for (const QByteArray &content : {QByteArray("not a style"), QByteArray("[Style]\r\nColor=1\r\n")}) {
        folder.write(QStringLiteral("Skins/Broken.lxs"), content);
        services.dialogs.openResults << chosen(folder.path(QStringLiteral("Skins/Broken.lxs")));
        editor().open();
        EXPECT_EQ(services.dialogs.texts().constLast(),
                  QStringLiteral("Пароль на открытие стиля не совпадает с введёным!"));
        EXPECT_EQ(folder.read(QStringLiteral("Skins/Broken.lxs")), content);
    }
}

TEST_F(StyleEditorTest, SwatchesAndTextsMarkTheStyleButTheBoxesDoNot)
{
    saveAs(QStringLiteral("Skins/S.lxs"));
    // The check boxes are settings, not style content, so clicking one neither marks the style nor
    // enables Save.
    control<QCheckBox>(&editor(), "CheckBox1")->click();
    EXPECT_FALSE(editor().styleModified());
    EXPECT_FALSE(saveButton()->isEnabled());

    // The menu colour asks first; Cancel opens no colour dialog.
    services.dialogs.answers << MessageAnswer::Cancel;
    // One queued colour serves both swatch clicks below; on Shape5 the warning's Cancel stops the
    // request before the colour dialog.
    services.dialogs.colorAnswer = QColor(1, 2, 3);
    QTest::mouseClick(control<QWidget>(&editor(), "Shape5"), Qt::RightButton);
    EXPECT_EQ(services.dialogs.texts().constLast(),
              QStringLiteral("Внимание!\r\rВо избежание цветовых несоответствий,\rнастоятельно не рекомендуется "
                             "изменять текущий цвет!"));
    // The menu bar colour stays at the system value when the warning is cancelled.
    EXPECT_EQ(editor().menuStyle().menuBarColor, MenuStyle::SystemMenuBar);
    EXPECT_FALSE(editor().styleModified());

    QTest::mouseClick(control<QWidget>(&editor(), "Shape2"), Qt::LeftButton);
    // The chosen QColor(1, 2, 3) is stored with red in the low byte, 0x03 << 16 | 0x02 << 8 | 0x01
    // = 0x030201.
    EXPECT_EQ(editor().menuStyle().color, 0x030201);
    EXPECT_TRUE(editor().styleModified());
    EXPECT_TRUE(saveButton()->isEnabled());
}

TEST_F(StyleEditorTest, ClosingWithChangesAndACancelledSaveKeepsTheWindowOpen)
{
    editor().show();
    type(1, QStringLiteral("Новый"));
    services.dialogs.answers << MessageAnswer::Yes; // save the changes
    // An empty FileDialogResult stands for a cancelled Save As, so the close is refused and the
    // style stays modified.
    services.dialogs.saveResults << FileDialogResult{};
    editor().close();
    EXPECT_TRUE(editor().isVisible());
    EXPECT_TRUE(editor().styleModified());
    EXPECT_EQ(services.dialogs.texts().constLast(), QStringLiteral("Стиль  был изменён!\r\rСохранить изменения?"));

    services.dialogs.answers << MessageAnswer::No;
    // Answering No closes without saving, and the typed name stays in the field.
    editor().close();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(field(1)->text(), QStringLiteral("Новый"));
}

TEST_F(StyleEditorTest, PreviewDrawsTheEditorsMenusAloneInTheEditedStyle)
{
    // Menus are drawn by the application style, which must be a MenuRenderer for the look queries
    // below.
    auto *renderer = qobject_cast<MenuRenderer *>(QApplication::style());
    ASSERT_NE(renderer, nullptr);
    const MenuLook before = renderer->lookFor(&main());
    EXPECT_FALSE(renderer->lookFor(control<QWidget>(&editor(), "Preview1")).active);
    services.dialogs.colorAnswer = QColor(10, 20, 30);
    QTest::mouseClick(control<QWidget>(&editor(), "Shape2"), Qt::LeftButton);
    // The preview applies the edited colour only to the editor's Preview1 menu, while the main
    // window's look stays as before.
    editor().preview();
    const MenuLook preview = renderer->lookFor(control<QWidget>(&editor(), "Preview1"));
    EXPECT_TRUE(preview.active);
    EXPECT_EQ(preview.color, QColor(10, 20, 30));
    EXPECT_EQ(renderer->lookFor(&main()), before);
}

TEST_F(StyleEditorTest, ThePasswordMaskIsKeptInTheSettings)
{
    EXPECT_EQ(field(5)->echoMode(), QLineEdit::Normal);
    // CheckBox3 switches the password field between normal and masked echo.
    control<QCheckBox>(&editor(), "CheckBox3")->click();
    EXPECT_EQ(field(5)->echoMode(), QLineEdit::Password);
    closeAndExit();
    // After closeAndExit, the Form section holds "1" under StyleVisible, and a fresh start shows
    // the field masked again.
    EXPECT_EQ(setting(QStringLiteral("Form"), QStringLiteral("StyleVisible")), QStringLiteral("1"));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(field(5)->echoMode(), QLineEdit::Password);
}
