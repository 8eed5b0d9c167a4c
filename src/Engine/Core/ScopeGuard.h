#pragma once

#include <utility>

namespace fenceline {

/// Runs `action` when the scope is left. In a task that includes cancellation, where no further statement runs.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : _action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { _action(); }

private:
    Action _action;
};

/// Holds a flag up for as long as the scope lasts.
class [[nodiscard]] ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { _flag = false; }

private:
    bool& _flag;
};

} // namespace fenceline
