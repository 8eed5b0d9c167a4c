#pragma once

#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Task.h"

namespace fenceline {

/// Anything that subscriptions, tasks and tweens can belong to: they end when it does. Scene objects and components
/// are owners, and a plain class derives from this when it subscribes or starts tasks.
class Owner {
public:
    Owner() = default;
    virtual ~Owner() = default;

    /// Cancelled when the owner is destroyed, which for a scene's objects and services is before its memory goes.
    CancellationToken Lifetime() const { return _lifetime.Token(); }
    bool IsDestroyed() const { return _lifetime.IsCancelled(); }

    /// Lets a task run on without awaiting it, until it finishes, `stop` is cancelled or this owner ends.
    template <class T>
    void StartTask(Task<T> task, CancellationToken stop = {}) const {
        Adopt(task.Release(), std::move(stop));
    }

    /// Whether its tasks and tweens go on when the open scenes are replaced.
    virtual bool OutlivesScenes() const { return false; }

    /// For the scene or the container that holds this owner.
    void EndLifetime() { _lifetime.Cancel(); }

private:
    void Adopt(detail::TaskLink& task, CancellationToken stop) const;

    CancellationSource _lifetime;
};

} // namespace fenceline
