#include "config/AtomicFile.h"
#include "ui/SystemErrorText.h"

#include <QRegularExpression>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

bool isRussian(const QString &text)
{
    return text.contains(QRegularExpression(QStringLiteral("[а-яА-ЯёЁ]"))) &&
           !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

TEST(SystemErrorText, EveryReasonAFileCommandMeetsIsRussian)
{
    for (const int error : {EACCES, EPERM,  ENOENT, ENOTDIR, EISDIR, EEXIST, ENOSPC, EDQUOT, EROFS,  ENAMETOOLONG, EIO,
                            EMFILE, ENFILE, EBUSY,  ETXTBSY, EFBIG,  EXDEV,  ELOOP,  ENOMEM, EINVAL, 9999})
        EXPECT_TRUE(isRussian(systemErrorText(error))) << error << " " << systemErrorText(error).toStdString();
    EXPECT_EQ(systemErrorText(ENOSPC), QStringLiteral("на диске нет места"));
}

// A write the system refuses (a folder nobody may create files in, whoever
// runs the test) is reported in Russian, without the name of the call.
TEST(SystemErrorText, ARefusedAtomicWriteIsReportedInRussian)
{
    const QString error = writeFileAtomically(QStringLiteral("/sys/письмо.txt"), "text");
    EXPECT_EQ(error, describeWriteError(EACCES, QStringLiteral("/sys/письмо.txt")));
}

} // namespace
