#pragma once

#include "Runtime/Gameplay/Characters/Components/HealthComponent.h"

namespace fenceline {

/// The fence as the battle sees it: the level is lost when it falls.
class IFence {
public:
    virtual ~IFence() = default;

    virtual bool IsAlive() const = 0;
    /// It has fallen and finished sinking.
    virtual bool IsFullDestruction() const = 0;

    /// From now on the gate opens for survivors.
    virtual void ActivateGate() = 0;
    /// Sets the maximum, with the bought bonuses on top, and takes the saved hit points if there are any.
    virtual void SetBaseMaxHP(float fenceStartHP) = 0;

    Event<IFence&> DestroyEvent;
};

class IFenceViewModel {
public:
    virtual ~IFenceViewModel() = default;

    /// On every change, and once when it is bound.
    Event<IFenceViewModel&, HealthChange> CharacterChangeHpEvent;
};

} // namespace fenceline
