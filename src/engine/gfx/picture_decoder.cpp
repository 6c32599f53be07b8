/*
 * Decode queues a job and hands back its future; worker threads take jobs in the order asked, and
 * the destructor closes the queue and joins them. The mutex guards `waiting` and `closing`, which
 * callers and workers share. ReadPngSize uses none of this and runs on the calling thread.
 */
#include "engine/gfx/picture_decoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/files.h"

namespace holeshot {

struct PictureDecoder::Queue {
    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            asked.wait(lock, [&] { return closing || !waiting.empty(); });
            // Closing ends a thread only once nothing is waiting, so jobs already queued still
            // run.
            if (waiting.empty()) return;
            std::packaged_task<std::optional<Bitmap>()> job = std::move(waiting.front());
            waiting.pop_front();
            // Jobs run unlocked, so that threads decode side by side; what one throws goes into
            // its future, not out of the thread.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable asked;
    std::deque<std::packaged_task<std::optional<Bitmap>()>> waiting;
    bool closing = false;
    std::vector<std::thread> threads;
};

PictureDecoder::PictureDecoder(int threadCount) : queue(std::make_unique<Queue>()) {
    for (int i = 0; i < threadCount; ++i) queue->threads.emplace_back(&Queue::Serve, queue.get());
}

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(queue->mutex);
        // Set under the lock, or a worker between its check and its sleep could miss the wake-up
        // and never be joined.
        queue->closing = true;
    }
    queue->asked.notify_all();
    for (std::thread& thread : queue->threads) thread.join();
}

PictureDecoder::Result PictureDecoder::Decode(std::string path) {
    std::packaged_task<std::optional<Bitmap>()> job([path = std::move(path)] { return DecodePng(ReadFile(path)); });
    Result result = job.get_future();
    {
        const std::lock_guard lock(queue->mutex);
        queue->waiting.push_back(std::move(job));
    }
    queue->asked.notify_one();
    return result;
}

std::optional<Vec2i> ReadPngSize(const std::string& path) {
    // The signature, then the header chunk's length and name, then its width and height, big-endian.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    const std::string bytes = ReadFileStart(path, kStart.size() + 8);
    if (bytes.size() != kStart.size() + 8 || !bytes.starts_with(kStart)) return std::nullopt;
    const auto number = [&](size_t at) {
        uint32_t value = 0;
        // The cast keeps bytes from 0x80 up from being sign-extended: 00 00 07 80 gives 7 * 256 +
        // 128 = 1920.
        for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
        return static_cast<int>(value);
    };
    return Vec2i{number(kStart.size()), number(kStart.size() + 4)};
}

}  // namespace holeshot
