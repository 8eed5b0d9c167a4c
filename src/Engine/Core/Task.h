#pragma once

#include "Engine/Core/Cancellation.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace fenceline {

template <class T = void>
class Task;

namespace detail {

/// One coroutine of a chain: each awaits the next, and the last one waits in the scheduler.
struct TaskLink {
    std::coroutine_handle<> coroutine;
    TaskLink* awaiter = nullptr;
    std::exception_ptr exception;

    // Set on the first link when the chain is handed to an owner. From then on it frees itself.
    bool isDetached = false;
    bool outlivesScenes = false;
    CancellationToken ownerLifetime;
    CancellationToken stop;

    TaskLink& First() { return awaiter ? awaiter->First() : *this; }
    bool IsStopped() const { return ownerLifetime.IsCancelled() || stop.IsCancelled(); }

    /// Logs a failure that nobody is left to catch, and frees the coroutine.
    void FinishDetached() noexcept;

    struct Finish : std::suspend_always {
        TaskLink& link;

        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            if (link.awaiter)
                return link.awaiter->coroutine;
            if (link.isDetached)
                link.FinishDetached();
            return std::noop_coroutine();
        }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class T>
struct TaskResult : TaskLink {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> : TaskLink {
    void return_void() const {}
    void Take() const {}
};

} // namespace detail

/// A coroutine on the frame loop. It runs at once up to its first wait; either `co_await` it or hand it to
/// `Owner::StartTask`, because dropping it ends it.
///
/// A cancelled wait never resumes: the scheduler destroys the whole chain of awaiting tasks on its next pass. So no
/// check follows a wait, and what a task must give back goes in a `ScopeGuard`.
///
/// Parameters outlive the call only if they are taken by value or refer to something the scene owns. For the same
/// reason a lambda with captures must not itself be a coroutine.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task{*this};
        }
    };

    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (_promise)
            _promise->coroutine.destroy();
    }

    bool IsDone() const { return _promise->coroutine.done(); }

    bool await_ready() const { return IsDone(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        _promise->awaiter = &awaiter.promise();
    }

    T await_resume() const {
        if (_promise->exception)
            std::rethrow_exception(_promise->exception);
        return _promise->Take();
    }

private:
    friend class Owner;
    explicit Task(promise_type& promise) : _promise(&promise) {}

    detail::TaskLink& Release() { return *std::exchange(_promise, nullptr); }

    promise_type* _promise;
};

} // namespace fenceline
