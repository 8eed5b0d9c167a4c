#include "Engine/Core/Scheduler.h"

#include "Engine/Core/Log.h"
#include "Engine/Engine.h"

namespace fenceline {

Wait::~Wait() {
    if (_scheduler)
        _scheduler->Unlist(*this);
}

void Wait::Enlist(detail::TaskLink& task) {
    _task = &task;
    _scheduler = &Engine::Current().Tasks();
    _slot = _scheduler->_waits.size();
    _scheduler->_waits.push_back(this);
}

Scheduler::~Scheduler() {
    // What is left belongs to tasks that somebody still holds.
    for (Wait* wait : _waits)
        if (wait)
            wait->_scheduler = nullptr;
}

void Scheduler::Pass() {
    for (std::size_t slot = 0, count = _waits.size(); slot < count; ++slot)
        if (Wait* wait = _waits[slot])
            Poll(*wait);
    CloseGaps();
}

void Scheduler::Poll(Wait& wait) {
    detail::TaskLink& first = wait._task->First();
    if (wait._token.IsCancelled() || first.IsStopped()) {
        // A task that is held and not yet awaited stays parked; its holder goes with it once it does await.
        if (first.isDetached)
            first.coroutine.destroy();
        return;
    }
    try {
        if (!wait.IsOver())
            return;
    } catch (...) {
        Log::CurrentException();
        wait._token = CancellationSource{}.Token();
        return;
    }
    Unlist(wait);
    wait._task->coroutine.resume();
}

void Scheduler::DropSceneTasks() {
    // By index: a scope guard of a dying task may start another.
    for (std::size_t slot = 0; slot < _waits.size(); ++slot) { // NOLINT(modernize-loop-convert)
        if (!_waits[slot])
            continue;
        const detail::TaskLink& first = _waits[slot]->_task->First();
        if (first.isDetached && (!first.outlivesScenes || first.IsStopped()))
            first.coroutine.destroy();
    }
    CloseGaps();
}

void Scheduler::KeepAcrossScenes(const CancellationToken& ownerLifetime) {
    for (Wait* wait : _waits)
        if (detail::TaskLink* first = wait ? &wait->_task->First() : nullptr;
            first && first->isDetached && first->ownerLifetime == ownerLifetime)
            first->outlivesScenes = true;
}

void Scheduler::Unlist(Wait& wait) {
    _waits[wait._slot] = nullptr;
    wait._scheduler = nullptr;
}

void Scheduler::CloseGaps() {
    std::erase(_waits, nullptr);
    for (std::size_t slot = 0; slot < _waits.size(); ++slot)
        _waits[slot]->_slot = slot;
}

} // namespace fenceline
