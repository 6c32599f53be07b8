#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/tasks/task.h"

namespace holeshot {

/// Threads that move bytes. With one thread, work runs and reports first come, first served.
class Worker {
public:
    explicit Worker(int threadCount);
    /// Finishes the work that was asked for, without reporting it.
    ~Worker();

    /// Runs `work` off the main thread; the Task finishes on it, with the result or the exception.
    /// `work` must own what it uses and touch no game state.
    template <class Work, class Result = std::invoke_result_t<Work>>
    Task<Result> Run(Work work) {
        // The outcome lives outside the coroutine, which may be stopped while the work still runs.
        const auto outcome = std::make_shared<Outcome<Result>>();
        return Await(outcome, [outcome, work = std::move(work)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                } else {
                    outcome->value = work();
                }
            } catch (...) {
                outcome->failure = std::current_exception();
            }
        });
    }

    /// Continues the tasks whose work is done, and waits up to `patience` for work that is not.
    void Deliver(std::chrono::microseconds patience = {});
    /// Continues tasks until none has work in flight, the work that they go on to ask for included.
    void Drain();
    bool IsIdle() const;

private:
    template <class Result>
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> value;
        std::exception_ptr failure;
    };

    struct Handover {
        bool await_ready() const { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) {
            worker.Submit(std::move(job), Resumer(handle));
        }
        void await_resume() const {}

        Worker& worker;
        std::function<void()>& job;
    };

    template <class Result>
    Task<Result> Await(std::shared_ptr<Outcome<Result>> outcome, std::function<void()> job) {
        co_await Handover{*this, job};
        if (outcome->failure) std::rethrow_exception(outcome->failure);
        if constexpr (!std::is_void_v<Result>) co_return std::move(*outcome->value);
    }

    void Submit(std::function<void()> job, Resumer resumer);

    struct Queue;
    std::unique_ptr<Queue> queue;
};

}  // namespace holeshot
