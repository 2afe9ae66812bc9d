/*
 * Queues file writes on a one-thread pool. write wraps a whole-buffer maker as a producer that
 * hands over a single piece, writeInPieces runs writeWholeFile with that producer on the pool, and
 * waitResponsively runs a local event loop until a future finishes.
 */
#include "documents/BackgroundWriter.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

BackgroundWriter::BackgroundWriter()
{
    // One thread: the pool starts queued jobs in the order they came.
    m_pool.setMaxThreadCount(1);
    // Keeps the single worker thread alive between writes instead of letting it expire.
    m_pool.setExpiryTimeout(-1);
}

BackgroundWriter::~BackgroundWriter()
{
    waitForAll();
}

QFuture<FileResult> BackgroundWriter::write(const QString &path, std::function<QByteArray()> make)
{
    return writeInPieces(path, [make = std::move(make)](const ByteSink &put) { put(make()); });
}

QFuture<FileResult> BackgroundWriter::writeInPieces(const QString &path, std::function<void(const ByteSink &)> produce)
{
    return QtConcurrent::run(&m_pool, [path, produce = std::move(produce)] { return writeWholeFile(path, produce); });
}

void BackgroundWriter::waitForAll()
{
    m_pool.waitForDone();
}

FileResult BackgroundWriter::waitResponsively(const QFuture<FileResult> &future)
{
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<FileResult> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        // Checked again after setFuture, since the write may finish before the watcher is
        // attached.
        if (!future.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return future.result();
}
