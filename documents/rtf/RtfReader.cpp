#include "documents/rtf/RtfReader.h"

#include "documents/rtf/RtfDocumentBuilder.h"
#include "documents/rtf/RtfParser.h"

#include <QTextCursor>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// From this size on the parser reads ahead on a thread of its own: building
// the document takes about three times as long as parsing, so the two overlap
// instead of adding up. Smaller streams are read before a thread would start.
constexpr qsizetype kParallelFrom = 1024 * 1024;
// Batches the parser may read ahead of the builder. The builder is the slower
// side, so a few are enough; few in flight also means the memory of those the
// builder is done with serves the next ones.
constexpr size_t kMaxQueuedBatches = 4;

// Hands batches from the parser's thread to the builder's.
class BatchQueue
{
public:
    // Waits while the builder is far behind. Once the builder has gone, the
    // batch is dropped and the parser soon ends.
    void push(RtfBatch &&batch)
    {
        std::unique_lock lock(m_mutex);
        m_notFull.wait(lock, [this] { return m_abandoned || m_batches.size() < kMaxQueuedBatches; });
        if (m_abandoned)
            return;
        m_batches.push_back(std::move(batch));
        m_notEmpty.notify_one();
    }

    // The next batch, or nothing once the parser has ended and all are taken.
    std::optional<RtfBatch> pop()
    {
        std::unique_lock lock(m_mutex);
        m_notEmpty.wait(lock, [this] { return m_parserDone || !m_batches.empty(); });
        if (m_batches.empty())
            return std::nullopt;
        RtfBatch batch = std::move(m_batches.front());
        m_batches.pop_front();
        m_notFull.notify_one();
        return batch;
    }

    void parserDone()
    {
        const std::lock_guard lock(m_mutex);
        m_parserDone = true;
        m_notEmpty.notify_all();
    }

    void abandon()
    {
        const std::lock_guard lock(m_mutex);
        m_abandoned = true;
        m_batches.clear();
        m_notFull.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_notEmpty;
    std::condition_variable m_notFull;
    std::deque<RtfBatch> m_batches;
    bool m_parserDone = false;
    bool m_abandoned = false;
};

void buildInParallel(QByteArrayView rtf, RtfDocumentBuilder &builder)
{
    BatchQueue queue;
    const std::jthread parser([rtf, &queue] {
        parseRtf(rtf, [&queue](RtfBatch &&batch) { queue.push(std::move(batch)); });
        queue.parserDone();
    });
    // However this scope is left, the parser must not wait for a builder
    // that is gone; the thread is joined before the queue goes away.
    struct Abandon
    {
        BatchQueue &queue;
        ~Abandon() { queue.abandon(); }
    } abandon{queue};
    while (std::optional<RtfBatch> batch = queue.pop())
        builder.add(*batch);
}

// Where "{\rtf" starts, or -1.
qsizetype rtfStart(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.sliced(i).startsWith(QByteArrayView("{\\rtf")) ? i : -1;
}

} // namespace

bool isRtf(QByteArrayView bytes)
{
    return rtfStart(bytes) >= 0;
}

bool readRtf(QByteArrayView rtf, QTextCursor &cursor)
{
    const qsizetype start = rtfStart(rtf);
    if (start < 0 || cursor.isNull())
        return false;
    const QByteArrayView stream = rtf.sliced(start);
    RtfDocumentBuilder builder(cursor);
    if (stream.size() >= kParallelFrom && std::thread::hardware_concurrency() > 1)
        buildInParallel(stream, builder);
    else
        parseRtf(stream, [&builder](RtfBatch &&batch) { builder.add(batch); });
    return true;
}
