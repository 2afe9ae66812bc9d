/*
 * Checks the Russian messages describeWriteError gives for errno values, and that
 * writeFileAtomically returns them on real failures and an empty string on success.
 */
#include "config/AtomicFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

struct ErrorCase
{
    int error;
    const char16_t *reason;
};

TEST(AtomicFile, EachFailureIsToldInRussian)
{
    const QString path = QStringLiteral("/home/user/Документы/letter.txt");
    // Messages for permission and missing-folder errors name the folder of the path, not the file.
    // An errno not in the list falls back to a message carrying its number, as 9999 shows.
    const ErrorCase cases[] = {
        {EACCES, u"Нет прав доступа: запись в этот файл или в папку \"/home/user/Документы\" запрещена."},
        {EPERM, u"Нет прав доступа: запись в этот файл или в папку \"/home/user/Документы\" запрещена."},
        {ENOSPC, u"На диске нет места."},
        {EDQUOT, u"Превышена дисковая квота."},
        {EROFS, u"Диск доступен только для чтения."},
        {ENOENT, u"Папка \"/home/user/Документы\" не найдена."},
        {EIO, u"Ошибка ввода-вывода."},
        {EFBIG, u"Файл слишком велик."},
        {EISDIR, u"Это папка, а не файл."},
        {ENAMETOOLONG, u"Слишком длинное имя файла."},
        {EXDEV, u"Файл нельзя переместить на другой диск."},
        {9999, u"Системная ошибка 9999."},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(describeWriteError(c.error, path), QString::fromUtf16(c.reason));
    }
}

TEST(AtomicFile, RealFailuresAreToldInRussian)
{
    QTemporaryDir dir;
    // The temporary file cannot be made in a folder that is not there.
    EXPECT_EQ(writeFileAtomically(dir.filePath(QStringLiteral("gone/Settings.ini")), "x"),
              QStringLiteral("Папка \"") + dir.filePath(QStringLiteral("gone")) + QStringLiteral("\" не найдена."));
    // Writing to a directory's own path fails with the EISDIR message.
    EXPECT_EQ(writeFileAtomically(dir.path(), "x"), QStringLiteral("Это папка, а не файл."));
    // A success says nothing and leaves the bytes.
    const QString file = dir.filePath(QStringLiteral("Settings.ini"));
    // The bytes are written as given, including the CRLF line ending.
    EXPECT_EQ(writeFileAtomically(file, "[Form]\r\n"), QString());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("[Form]\r\n"));
}

} // namespace
