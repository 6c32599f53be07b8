/*
 * Runs jobs on background threads and resumes the coroutines that wait for them on the thread that
 * calls Deliver. Submit puts a job in waiting, a thread in Serve runs it and moves it to done, and
 * Deliver takes it from there. The mutex guards both queues and closing; inFlight and the list of
 * threads are used without it, so they must stay with one thread.
 */
#include "engine/tasks/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace holeshot {

struct Worker::Queue {
    struct Job {
        std::function<void()> work;
        Resumer resumer;
    };

    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            asked.wait(lock, [&] { return closing || !waiting.empty(); });
            // Empty here means closing, so jobs already queued are still run before the threads
            // end.
            if (waiting.empty()) return;
            Job job = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            job.work();
            lock.lock();
            done.push_back(std::move(job));
            answered.notify_one();
        }
    }

    std::mutex mutex;
    std::condition_variable asked, answered;
    std::deque<Job> waiting, done;
    bool closing = false;

    // The main thread's own.
    int inFlight = 0;
    size_t threadLimit = 1;
    std::vector<std::thread> threads;
};

Worker::Worker(int threadCount) : queue(std::make_unique<Queue>()) { queue->threadLimit = threadCount; }

Worker::~Worker() {
    {
        const std::lock_guard lock(queue->mutex);
        queue->closing = true;
    }
    queue->asked.notify_all();
    for (std::thread& thread : queue->threads) thread.join();
}

void Worker::Deliver(std::chrono::microseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!IsIdle()) {
        std::unique_lock lock(queue->mutex);
        // Patience limits only the waiting: a finished job is delivered even past the deadline.
        if (!queue->answered.wait_until(lock, deadline, [&] { return !queue->done.empty(); })) return;
        Queue::Job job = std::move(queue->done.front());
        queue->done.pop_front();
        // The resumed coroutine may call Submit, which takes this same mutex.
        lock.unlock();
        --queue->inFlight;
        job.resumer.Resume();
    }
}

void Worker::Drain() {
    while (!IsIdle()) Deliver(std::chrono::seconds(1));
}

bool Worker::IsIdle() const { return queue->inFlight == 0; }

void Worker::Submit(std::function<void()> job, Resumer resumer) {
    ++queue->inFlight;
    // With a limit of 4 and two threads, a third job in flight starts a third thread.
    if (queue->threads.size() < std::min<size_t>(queue->threadLimit, queue->inFlight)) {
        queue->threads.emplace_back(&Queue::Serve, queue.get());
    }
    const std::lock_guard lock(queue->mutex);
    queue->waiting.push_back({std::move(job), std::move(resumer)});
    queue->asked.notify_one();
}

}  // namespace holeshot
