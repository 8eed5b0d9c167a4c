/*
 * Turns changes of a component's enabled flag and its object's active state into lifecycle
 * callbacks, all through `Sync`.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Engine.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // Before the component is attached, only the flag is kept.
    if (_transform)
        Sync();
}

void Component::StartRoutine(Task<> routine) const { StartTask(std::move(routine), Object().WhileActive()); }

bool Component::OutlivesScenes() const { return Object().OutlivesScenes(); }

void Component::Sync() {
    if (Object().IsActive() && !std::exchange(_isCreated, true))
        Log::Guarded([this] { OnCreate(); });

    // Asked afresh, because a callback may switch the object off again.
    const bool isAwake = _isEnabled && Object().IsActive();
    // The new state is stored before the callback runs, so a nested `Sync` from inside it doesn't
    // repeat it.
    if (std::exchange(_isAwake, isAwake) == isAwake)
        return;
    if (isAwake && !_isStarted)
        Engine::Current().Scenes().QueueStart(*this);
    Log::Guarded([&] { isAwake ? OnEnable() : OnDisable(); });
}

} // namespace fenceline
