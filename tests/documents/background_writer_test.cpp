#include "documents/BackgroundWriter.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A later write of a file is never overtaken by an older one, however long
// the older one takes to make its bytes.
TEST(BackgroundWriter, WritesInTheOrderAskedFor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.txt"));
    BackgroundWriter writer;
    QSemaphore release;
    std::atomic<bool> timedOut = false;
    writer.write(path, [&] {
        timedOut = !release.tryAcquire(1, 5000);
        return QByteArray("older");
    });
    QFuture<FileResult> later;
    for (int k = 0; k < 20; ++k)
        later = writer.write(path, [k] { return "newer " + QByteArray::number(k); });
    release.release();
    EXPECT_TRUE(BackgroundWriter::waitResponsively(later).ok);
    EXPECT_EQ(readAll(path), "newer 19");
    EXPECT_FALSE(timedOut);
}

// The window's event loop runs while a write is waited for: here the write
// can only finish because a timer of the window's thread lets it.
TEST(BackgroundWriter, TheWindowKeepsAnsweringWhileAWriteIsWaitedFor)
{
    QTemporaryDir dir;
    BackgroundWriter writer;
    QSemaphore release;
    std::atomic<bool> timedOut = false;
    const QFuture<FileResult> written = writer.write(dir.filePath(QStringLiteral("a.txt")), [&] {
        timedOut = !release.tryAcquire(1, 5000);
        return QByteArray("a");
    });
    QTimer::singleShot(0, [&] { release.release(); });
    EXPECT_TRUE(BackgroundWriter::waitResponsively(written).ok);
    EXPECT_FALSE(timedOut);
}

TEST(BackgroundWriter, AFailedWriteIsNeverReportedAsDone)
{
    QTemporaryDir dir;
    BackgroundWriter writer;
    const struct
    {
        const char *name;
        QString path;
    } cases[] = {
        {"missing folder", dir.filePath(QStringLiteral("gone/doc.txt"))},
        {"a folder", dir.path()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FileResult result =
            BackgroundWriter::waitResponsively(writer.write(c.path, [] { return QByteArray("text"); }));
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(c.path)) << result.error.toStdString();
    }
    // A failure does not stop the writes after it.
    const QString ok = dir.filePath(QStringLiteral("ok.txt"));
    EXPECT_TRUE(BackgroundWriter::waitResponsively(writer.write(ok, [] { return QByteArray("ok"); })).ok);
    EXPECT_EQ(readAll(ok), "ok");
}

} // namespace
