#include "support/ProgramFixture.h"

#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The open dialog must show the program's file type names exactly, also those
// that carry their own "(...)" or none, while filtering by their patterns.
TEST(QtFileDialog, ShowsTheDesignsFileTypeNamesAndFiltersByTheirPatterns)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const FileFilter &f : DocumentCommands::openFilters())
        filters << qtNameFilter(f);
    dialog.setNameFilters(filters);
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), DocumentCommands::openFilters().size());
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_EQ(combo->itemText(i), DocumentCommands::openFilters()[i].name);

    EXPECT_EQ(
        qtNameFilter({QStringLiteral("Интернет-страницы (*.htm;*.html,*.php)"), QStringLiteral("*.htm;*.html;*.php")}),
        QStringLiteral("Интернет-страницы (*.htm;*.html,*.php) (*.htm *.html *.php)"));
}

// Runs `act` on the file dialog once it is shown modally.
void whenFileDialogShows(const std::function<void(QFileDialog &)> &act)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start();
}

// As a user would: pick the type in the list, type a bare name, press the
// dialog's save button.
void chooseTypeAndName(QFileDialog &dialog, int type, const QString &name)
{
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    if (!combo || !edit || !save) {
        ADD_FAILURE() << "the file dialog's widgets were not found";
        dialog.reject();
        return;
    }
    // Typing replaces the list's selection only while the name field has
    // the focus, as it has for the user in the active window.
    QApplication::setActiveWindow(&dialog);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int k = 1; k < type; ++k)
        QTest::keyClick(combo, Qt::Key_Down);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, name);
    if (!save->isEnabled()) {
        ADD_FAILURE() << "the save button stayed disabled";
        dialog.reject();
        return;
    }
    QTest::mouseClick(save, Qt::LeftButton);
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the dialog did not accept the name";
        dialog.reject();
    }
}

class SaveAsThroughTheRealDialog : public ProgramFixture
{
protected:
    void TearDown() override
    {
        if (program) {
            main().document().setModified(false);
            closeAndExit();
        }
    }
};

TEST_F(SaveAsThroughTheRealDialog, WritesTheChosenTypeUnderTheDesignedName)
{
    ASSERT_TRUE(startProgram());
    Document &doc = main().document();
    DocumentCommands &commands = main().commands();
    // An open in the folder makes it the dialog's folder, so a bare name lands there.
    folder.write(QStringLiteral("start.txt"), "start");
    services.dialogs.openResults << FileDialogResult{true, folder.path(QStringLiteral("start.txt")), 10};
    commands.open();
    QtDialogs real;
    services.dialogs.saveDialog = [&real](const FileDialogRequest &request) { return real.saveFile(request); };

    const struct
    {
        int type;
        const char *typed;
        const char *written;
        bool rtf;
    } cases[] = {
        {2, "memo", "memo.rtf", true},
        {1, "letter", "letter.txt", false},
        {3, "note", "note.lxd", true},
        {4, "plain name", "plain name", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        doc.setModified(false);
        commands.newDocument();
        doc.richEdit()->insertPlainText(QStringLiteral("Привет"));
        const QString typed = QString::fromUtf8(c.typed);
        whenFileDialogShows([&](QFileDialog &dialog) { chooseTypeAndName(dialog, c.type, typed); });
        ASSERT_TRUE(commands.saveAs());
        const QString path = folder.path(QString::fromUtf8(c.written));
        EXPECT_EQ(doc.path(), path);
        const QByteArray bytes = folder.read(QString::fromUtf8(c.written));
        if (c.rtf)
            EXPECT_TRUE(bytes.startsWith("{\\rtf1")) << bytes.left(40).toStdString();
        else
            EXPECT_EQ(bytes, TextCodec::toCp1251(u"Привет"));
        EXPECT_FALSE(QFile::exists(folder.path(typed)) && path != folder.path(typed));
        // The type chosen is kept for the rest of the run.
        EXPECT_EQ(commands.saveFilterIndex(), c.type);
    }
}

} // namespace
