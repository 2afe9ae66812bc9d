/*
 * Drives the settings window's password page through a started program, with XDG_CONFIG_HOME
 * pointed at a temporary folder so the group's file lands under lettrix in that folder. The
 * fixture swaps the variable before each test and puts it back after closing any running program.
 * Tests click the page's controls and call its accept, reminder and reset slots directly. They
 * check the dialog texts the scripted services collected and the bytes written to the file, and
 * they restart the program to see those bytes loaded back.
 */
#include "support/ProgramFixture.h"

#include "config/TextCodec.h"
#include "config/settings/PasswordPage.h"
#include "config/settings/SettingsWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

class PasswordPageTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        // Kept so TearDown can restore the caller's value; the temporary folder lives as long as
        // the fixture.
        m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_configHome.path().toLocal8Bit());
    }
    void TearDown() override
    {
        // Closing comes first so any exit-time write still goes to the temporary folder.
        if (program)
            closeAndExit();
        qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    }
    // Dereferences the lookup, so it may only be used after startProgram has succeeded.
    PasswordPage &page() { return *program->forms().settings->findChild<PasswordPage *>(); }
    template <typename T> T *control(const char *name) { return page().findChild<T *>(QLatin1String(name)); }
    QString file() const { return m_configHome.filePath(u"lettrix/win.dll"_s); }
    // Texts of every dialog shown so far, in order; the list grows through a test, which is why
    // later checks look at its last entry.
    QStringList messages() { return services.dialogs.texts(); }

    QTemporaryDir m_configHome;
    QByteArray m_oldConfigHome;
};

TEST_F(PasswordPageTest, TheGroupIsHiddenLoadsItsDefaultsAndAnEmptyPasswordWritesNothing)
{
    ASSERT_TRUE(startProgram());
    // The group starts hidden, with the design defaults in place and the code field locked until
    // the enable box is ticked.
    EXPECT_FALSE(page().passwordGroup()->isVisibleTo(&page()));
    EXPECT_EQ(control<QLineEdit>("WinUser")->text(), u"tester"_s);
    EXPECT_FALSE(control<QCheckBox>("WinEnable")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("WinStarsAll")->isChecked());
    EXPECT_FALSE(control<QLineEdit>("WinCode")->isEnabled());

    control<QCheckBox>("WinEnable")->click();
    EXPECT_TRUE(control<QLineEdit>("WinCode")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("PasswordAccept")->isEnabled());
    // Accepting with an empty code only shows a message, and no file is created.
    page().acceptPassword();
    EXPECT_EQ(messages(), QStringList{u"Сначала введите пароль!"_s});
    EXPECT_FALSE(QFileInfo::exists(file()));

    page().showReminder();
    EXPECT_EQ(messages().constLast(), u"Сначала введите подсказку!"_s);
    control<QLineEdit>("WinHint")->setText(u"кот"_s);
    page().showReminder();
    // The reminder shows a padded heading, two carriage returns, then the hint text.
    EXPECT_EQ(messages().constLast(), u"Подсказка:              \r\rкот"_s);
}

TEST_F(PasswordPageTest, AcceptWritesTheGroupToAnOwnerOnlyFileAndItLoadsBack)
{
    ASSERT_TRUE(startProgram());
    control<QCheckBox>("WinEnable")->click();
    // Ticking the stars box switches the code field to password echo.
    control<QCheckBox>("WinStars")->click();
    EXPECT_EQ(control<QLineEdit>("WinCode")->echoMode(), QLineEdit::Password);
    control<QLineEdit>("WinCode")->setText(u"секрет"_s);
    control<QLineEdit>("WinHint")->setText(u"кот"_s);
    page().acceptPassword();
    EXPECT_TRUE(messages().isEmpty());
    // A successful accept shows no dialog and disables its own button.
    EXPECT_FALSE(control<QPushButton>("PasswordAccept")->isEnabled());

    // Nobody but the owner may read the file or look into its folder.
    for (const QString &path : {file(), QFileInfo(file()).absolutePath()}) {
        const QFile::Permissions rights = QFileInfo(path).permissions();
        EXPECT_TRUE(rights.testFlag(QFile::ReadOwner) && rights.testFlag(QFile::WriteOwner));
        // The low byte of Qt's permission flags holds the group and other bits, so it must be zero
        // for an owner-only entry.
        EXPECT_EQ(rights.toInt() & 0x00FF, 0) << path.toStdString();
    }
    QFile stored(file());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The file is CP1251 text with CRLF endings: one [Win] section with its keys in this fixed
    // order.
    EXPECT_EQ(TextCodec::fromCp1251(stored.readAll()),
              u"[Win]\r\nUser=tester\r\nCode=секрет\r\nHint=кот\r\nEnable=1\r\nStars=1\r\nStarsAll=1\r\n"_s);

    closeAndExit();
    // A fresh start reads the file back into the controls, echo mode included.
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(control<QLineEdit>("WinCode")->text(), u"секрет"_s);
    EXPECT_TRUE(control<QCheckBox>("WinEnable")->isChecked());
    EXPECT_EQ(control<QLineEdit>("WinCode")->echoMode(), QLineEdit::Password);

    // "Сбросить": the group's defaults, then an accept that only says the
    // password is missing, so the file keeps the last accepted values.
    services.dialogs.answers << MessageAnswer::Ok;
    // The reset button is enabled by hand so the test can see the reset disable it again.
    control<QPushButton>("PasswordReset")->setEnabled(true);
    page().resetPassword();
    // The queued Ok answers the confirmation; the reset then runs an accept on the now empty code,
    // which only shows a message.
    EXPECT_EQ(messages(),
              (QStringList{u"Вы точно хотите отменить все настройки данной группы?"_s, u"Сначала введите пароль!"_s}));
    EXPECT_FALSE(control<QCheckBox>("WinEnable")->isChecked());
    EXPECT_EQ(control<QLineEdit>("WinCode")->text(), QString());
    EXPECT_FALSE(control<QPushButton>("PasswordReset")->isEnabled());
    QFile after(file());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The stored code survives, because the failed accept wrote nothing.
    EXPECT_TRUE(TextCodec::fromCp1251(after.readAll()).contains(u"Code=секрет"_s));
}

} // namespace
