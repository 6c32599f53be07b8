#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/ref.h"

namespace holeshot {

class TaskState;

/// The one right to continue a suspended coroutine. Dropping it ends the coroutine.
class Resumer {
public:
    Resumer() = default;
    explicit Resumer(std::shared_ptr<TaskState> state) : state(std::move(state)) {}
    template <class Promise>
    explicit Resumer(std::coroutine_handle<Promise> handle) : state(handle.promise().state->shared_from_this()) {}
    Resumer(Resumer&&) = default;
    Resumer& operator=(Resumer&& other) noexcept;
    ~Resumer();

    void Resume();
    /// False once the coroutine was stopped or its component destroyed.
    bool IsWanted() const;

private:
    std::shared_ptr<TaskState> state;
};

/// What a coroutine, its Task and its Resumer share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    void Resume();
    void Stop();
    bool IsWanted() const { return !stopped && !(owner && ownerLife.expired()); }
    void RethrowFailure();

    std::coroutine_handle<> frame;
    const Tracked* owner = nullptr;
    std::weak_ptr<void> ownerLife;
    Resumer waiter;
    std::weak_ptr<TaskState> awaited;
    std::exception_ptr failure;
    bool finished = false;

private:
    void DestroyFrame();

    bool stopped = false;
    bool running = false;
};

namespace detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct Returns {
    void return_value(T value) { state->value = std::move(value); }
    TaskResult<T>* state = nullptr;
};

template <>
struct Returns<void> {
    void return_void() {}
    TaskResult<void>* state = nullptr;
};

}  // namespace detail

/// A timed routine or an asynchronous task, always on the main thread.
///
/// It starts when it is called and goes on whether or not the Task is kept or awaited. A method of a component
/// (any coroutine whose first argument is Tracked) ends with that component; any other belongs to the run.
template <class T = void>
class Task {
public:
    struct promise_type : detail::Returns<T> {
        promise_type() = default;
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) {
            if constexpr (std::derived_from<std::remove_cvref_t<First>, Tracked>) owner = &first;
        }

        Task get_return_object() {
            auto shared = std::make_shared<detail::TaskResult<T>>();
            shared->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            shared->owner = owner;
            if (owner) shared->ownerLife = owner->Life();
            this->state = shared.get();
            return Task(std::move(shared));
        }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept {
            this->state->finished = true;
            return {};
        }
        void unhandled_exception() { this->state->failure = std::current_exception(); }

        const Tracked* owner = nullptr;
    };

    Task() = default;

    bool IsRunning() const { return state && !state->finished && state->IsWanted(); }

    /// Ends it where it waits, with whatever awaits it. Harmless on an empty or finished Task.
    void Stop() {
        if (state) state->Stop();
    }

    /// Only once it has finished.
    T Result() const {
        assert(state && state->finished);
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return *state->value;
    }

    bool await_ready() const { return state->finished; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().state->awaited = state;
        state->waiter = Resumer(waiter);
    }
    /// The one that awaits it takes the value, such as a file's bytes or pictures, rather than a copy.
    T await_resume() const {
        assert(state->finished);
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }

private:
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state(std::move(state)) {}

    std::shared_ptr<detail::TaskResult<T>> state;
};

}  // namespace holeshot
