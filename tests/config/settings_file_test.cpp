/*
 * Checks that SettingsFile reports a failed save once, with a Russian message naming the settings
 * file and the missing program folder, stays silent on further failures, and reports again after a
 * write has succeeded. The program folder is left uncreated under a temporary directory so that
 * each write fails.
 */
#include "config/SettingsFile.h"

#include "support/ScriptedPlatform.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kForm = QStringLiteral("Form");

TEST(SettingsFile, AFailingWriteIsShownOnceInRussianUntilAWriteSucceeds)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Lettrix"));
    const ProgramFolder folder(root);
    ScriptedDialogs dialogs;
    SettingsFile settings(folder, dialogs);
    // The folder in the message is shown cleaned and with native separators.
    const QString expected = QStringLiteral("Не удалось сохранить настройки в файл ") + folder.settingsPath() +
                             QStringLiteral(":\rПапка \"") + QDir::toNativeSeparators(QDir::cleanPath(root)) +
                             QStringLiteral("\" не найдена.");

    // The program folder is gone: each group fails, the user hears of it once.
    for (int k = 0; k < 3; ++k) {
        IniFile ini = settings.open();
        ini.writeInteger(kForm, QStringLiteral("Left"), k);
        ini.writeInteger(kForm, QStringLiteral("Top"), k);
        EXPECT_FALSE(ini.commit());
    }
    // A counter increment fails the same way and adds no second message.
    settings.open().incrementCounter(kForm, QStringLiteral("Open"));
    EXPECT_EQ(dialogs.texts(), QStringList({expected}));

    // A write that succeeds ends the silence; the next failure is shown again.
    ASSERT_TRUE(QDir().mkpath(root));
    // The write on a temporary reaches the file without an explicit commit, as the read back
    // shows.
    settings.open().writeInteger(kForm, QStringLiteral("Left"), 5);
    EXPECT_EQ(settings.open().readInteger(kForm, QStringLiteral("Left"), -1), 5);
    EXPECT_EQ(dialogs.messages.size(), 1);
    ASSERT_TRUE(QDir(root).removeRecursively());
    settings.open().writeInteger(kForm, QStringLiteral("Left"), 6);
    EXPECT_EQ(dialogs.texts(), QStringList({expected, expected}));
}

} // namespace
