#pragma once

#include "Engine/Core/Task.h"

#include <vector>

namespace fenceline {

class Scheduler;

/// What the last task of a chain is waiting for. It lives in that task's frame and is polled once a frame.
class [[nodiscard]] Wait {
public:
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        Enlist(task.promise());
    }

protected:
    explicit Wait(CancellationToken token) : _token(std::move(token)) {}
    ~Wait();

    virtual bool IsOver() = 0;

private:
    friend class Scheduler;

    void Enlist(detail::TaskLink& task);

    CancellationToken _token;
    detail::TaskLink* _task = nullptr;
    Scheduler* _scheduler = nullptr; ///< Set while listed.
    std::size_t _slot = 0;
};

/// Resumes waiting tasks in the order in which they began to wait, and destroys the cancelled ones.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// A wait begun during a pass is first polled in the next one.
    void Pass();

    /// Destroys every chain but those of living owners that outlive the scenes.
    void DropSceneTasks();
    /// The chains that the owner of that lifetime started outlive the scenes from now on, as it does.
    void KeepAcrossScenes(const CancellationToken& ownerLifetime);

private:
    friend class Wait;

    void Poll(Wait& wait);
    void Unlist(Wait& wait);
    void CloseGaps();

    std::vector<Wait*> _waits; ///< Null where a wait has ended since the last pass.
};

} // namespace fenceline
