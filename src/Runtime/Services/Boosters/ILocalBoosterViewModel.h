#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace fenceline {

enum class LocalBoosterState { Sleep, Active, Restore };

/// The speed-up as its button sees it. Times are seconds of game time.
class ILocalBoosterViewModel {
public:
    virtual ~ILocalBoosterViewModel() = default;

    virtual LocalBoosterState State() const = 0;
    /// What is left of `Active` and of `Restore`.
    virtual float ActivateTimer() const = 0;
    virtual float CooldownTimer() const = 0;
    /// Falls from 1 to 0.
    virtual float ActiveProgress() const = 0;
    /// Rises from 0 to 1.
    virtual float RestoreProgress() const = 0;
    /// How long a speed-up lasts.
    virtual float WorkTime() const = 0;
    virtual bool IsFullRestore() const = 0;
    virtual const std::string& Title() const = 0;

    /// False unless it is fully restored.
    virtual bool TryActivate() = 0;

    Event<ILocalBoosterViewModel&> OnUpdateEvent;
    Event<ILocalBoosterViewModel&> OnFullRestoreEvent;
};

} // namespace fenceline
