#pragma once

#include "documents/FileIo.h"

#include <QFuture>
#include <QString>
#include <QThreadPool>

#include <functional>

// Whole-file writes made on one worker thread, strictly in the order they
// were asked for, so a later write of a file is never overtaken by an older
// one. Only plain data may cross to the worker: `make` owns copies of all it
// needs (never a QTextDocument the window uses) and turns them into the
// file's bytes there; the bytes then go through the atomic write.
class BackgroundWriter
{
public:
    BackgroundWriter();
    // Waits for every write still under way.
    ~BackgroundWriter();

    QFuture<FileResult> write(const QString &path, std::function<QByteArray()> make);
    // A file made and written piece by piece on the worker, never whole in
    // memory: `produce` hands each piece to the sink it is given.
    QFuture<FileResult> writeInPieces(const QString &path, std::function<void(const ByteSink &)> produce);
    void waitForAll();

    // The result of `future`, waited for while the event loop keeps running
    // (timers, painting) with the user's input held back until it is done, so
    // the window never freezes and nothing typed meanwhile is lost.
    static FileResult waitResponsively(const QFuture<FileResult> &future);

private:
    QThreadPool m_pool;
};
