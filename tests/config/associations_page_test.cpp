/*
 * Checks how file-type associations are written as per-user desktop entries and MIME packages,
 * both through FileAssociations directly and through the settings window's associations page. The
 * plain tests build FileAssociations on a temporary home and a given executable path, then read
 * back as text the files it writes. AssociationsPageTest points XDG_DATA_HOME at a temporary
 * folder in SetUp, before any test starts the program, so the page's Accept writes its entries
 * there. TearDown ends a program that is still running before it restores the variable.
 */
#include "support/ProgramFixture.h"

#include "config/settings/AssociationsPage.h"
#include "config/settings/SettingsWindow.h"
#include "ui/FileAssociations.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

// Gives an empty string when the file cannot be opened, so a missing file compares as "" instead
// of stopping the test.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(FileAssociations, TheExecutableIsQuotedAsDesktopEntriesRequire)
{
    const struct
    {
        const char16_t *executable;
        const char16_t *exec;
    } cases[] = {
        {u"/opt/Lettrix/Lettrix", u"/opt/Lettrix/Lettrix %f"},
        {u"/home/анна/Мои программы/Lettrix", u"\"/home/анна/Мои программы/Lettrix\" %f"},
        {u"/opt/$x`y/Lettrix", u"\"/opt/\\\\$x\\\\`y/Lettrix\" %f"},
        {u"/opt/a\"b/Lettrix", u"\"/opt/a\\\\\"b/Lettrix\" %f"},
        {u"/opt/100%/Lettrix", u"/opt/100%%/Lettrix %f"},
    };
    // A path with nothing special stays bare. A space makes the path quoted, and inside the quotes
    // $, ` and " each get a backslash, which is written doubled in the file. A % is doubled
    // whether or not the path is quoted, so "/opt/100%/x" gives "/opt/100%%/x %f".
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.executable).toStdString());
        EXPECT_EQ(FileAssociations(u"/tmp"_s, QString::fromUtf16(c.executable)).execLine(), QString::fromUtf16(c.exec));
    }
}

TEST(FileAssociations, AnExtensionWithoutATypeGetsOneAndRemovalKeepsIt)
{
    QTemporaryDir home;
    const FileAssociations associations(home.path(), u"/opt/Lettrix dir/Lettrix"_s);
    // A known type is used as it is; no package is written for it.
    EXPECT_EQ(associations.typeOf(u"txt"_s), u"text/plain"_s);
    // associate and disassociate report success as an empty string.
    ASSERT_EQ(associations.associate(u"txt"_s, u"Открыть в Lettrix"_s), QString());
    EXPECT_FALSE(QFileInfo::exists(associations.packagePath(u"txt"_s)));
    // The entry for a known type names that type itself. Its Exec is quoted because the path has a
    // space.
    EXPECT_EQ(readText(associations.entryPath(u"txt"_s)),
              u"[Desktop Entry]\nType=Application\nName=Открыть в Lettrix\n"
              "Exec=\"/opt/Lettrix dir/Lettrix\" %f\nIcon=lettrix\nMimeType=text/plain;\n"
              "NoDisplay=true\nTerminal=false\n"_s);

    // lxd has no type at first. associate writes a package that defines application/x-lxdfile with
    // the glob *.lxd, and typeOf afterwards must find that type.
    ASSERT_EQ(associations.typeOf(u"lxd"_s), QString());
    ASSERT_EQ(associations.associate(u"lxd"_s, u"Открыть в Lettrix"_s), QString());
    const QString package = readText(associations.packagePath(u"lxd"_s));
    EXPECT_TRUE(package.contains(u"<mime-type type=\"application/x-lxdfile\">"_s)) << package.toStdString();
    EXPECT_TRUE(package.contains(u"<glob pattern=\"*.lxd\"/>"_s));
    EXPECT_TRUE(readText(associations.entryPath(u"lxd"_s)).contains(u"MimeType=application/x-lxdfile;\n"_s));
    EXPECT_EQ(associations.typeOf(u"lxd"_s), u"application/x-lxdfile"_s);

    // The validator runs only where desktop-file-validate is installed, with a 10-second limit.
    // Elsewhere this check is skipped silently.
    const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    if (!validator.isEmpty()) {
        QProcess check;
        check.start(validator, {associations.entryPath(u"lxd"_s)});
        ASSERT_TRUE(check.waitForFinished(10000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }

    // Removal deletes the entry but keeps the package, so the type stays known.
    ASSERT_EQ(associations.disassociate(u"lxd"_s), QString());
    EXPECT_FALSE(QFileInfo::exists(associations.entryPath(u"lxd"_s)));
    EXPECT_TRUE(QFileInfo::exists(associations.packagePath(u"lxd"_s)));
    EXPECT_EQ(associations.disassociate(u"lxd"_s), QString()); // nothing left to remove is no error
    // The user's choice of default applications is never written.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(u"applications/mimeapps.list"_s)));
}

class AssociationsPageTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        // Set before startProgram, so the program writes its entries into the temporary folder.
        qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (program)
            closeAndExit();
        // Restores the value that was there before, which is empty if the variable was unset.
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    }
    AssociationsPage &page() { return *program->forms().settings->findChild<AssociationsPage *>(); }
    QString entry(const char *extension) const
    {
        // Path of the desktop entry written for one extension under the redirected data home,
        // built from the fixed prefix, the extension and the .desktop suffix.
        return m_dataHome.filePath(u"applications/lettrix-open-"_s + QLatin1String(extension) + u".desktop"_s);
    }
    void accept() { page().acceptButton()->click(); }

    QTemporaryDir m_dataHome;
    QByteArray m_oldDataHome;
};

TEST_F(AssociationsPageTest, AcceptRegistersTheTickedRowsRemovesTheOthersAndStoresTheFlags)
{
    ASSERT_TRUE(startProgram());
    // There are five rows, and box(k) is row k. Row 2 covers both txt and log, yet after Accept
    // only a txt entry exists.
    ASSERT_EQ(AssociationsPage::rows().size(), 5u);
    EXPECT_EQ(page().box(2)->text(), u"Ассоциировать программу с *.txt и *.log"_s);
    // Accept stays disabled until a box changes, and is disabled again once accepted.
    EXPECT_FALSE(page().acceptButton()->isEnabled());
    page().box(0)->click(); // lxd
    page().box(1)->click(); // lxs
    page().box(2)->click(); // txt
    EXPECT_TRUE(page().acceptButton()->isEnabled());
    accept();
    EXPECT_FALSE(page().acceptButton()->isEnabled());
    EXPECT_TRUE(readText(entry("lxd")).contains(u"Name=Открыть в Lettrix\n"_s));
    EXPECT_TRUE(readText(entry("lxs")).contains(u"Name=Открыть в редакторе стилей\n"_s));
    EXPECT_TRUE(readText(entry("lxd")).contains(u"Exec="_s + folder.path(u"Lettrix"_s)));
    EXPECT_TRUE(QFileInfo::exists(entry("txt")));
    EXPECT_FALSE(QFileInfo::exists(entry("log")));
    EXPECT_FALSE(QFileInfo::exists(entry("rtf")));
    EXPECT_EQ(setting(u"Form"_s, u"RegistryLxd"_s), u"1"_s);
    EXPECT_EQ(setting(u"Form"_s, u"RegistryTxt"_s), u"1"_s);
    EXPECT_EQ(setting(u"Form"_s, u"RegistryRtf"_s), u"0"_s);
    // In the settings file text, the Registry flags must come before RegistryIni.
    const QString settings = folder.settingsText();
    EXPECT_LT(settings.indexOf(u"RegistryLxd"_s), settings.indexOf(u"RegistryIni"_s));

    // Unticking lxd and accepting deletes only its entry and stores 0, leaving lxs in place.
    page().box(0)->click();
    accept();
    EXPECT_FALSE(QFileInfo::exists(entry("lxd")));
    EXPECT_TRUE(QFileInfo::exists(entry("lxs")));
    EXPECT_EQ(setting(u"Form"_s, u"RegistryLxd"_s), u"0"_s);

    // The flags come back at the next start; the entries are not read back.
    closeAndExit();
    ASSERT_TRUE(startProgram());
    EXPECT_FALSE(page().box(0)->isChecked());
    EXPECT_TRUE(page().box(1)->isChecked());
}

} // namespace
