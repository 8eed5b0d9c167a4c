#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Characters/Components/HealthComponent.h"

namespace fenceline {

/// The building that the zombies come out of.
class IEvilSource {
public:
    virtual ~IEvilSource() = default;

    virtual Vector3 MyPosition() const = 0;
    virtual bool IsAlive() const = 0;
    /// It has fallen and finished sinking.
    virtual bool IsFullDestruction() const = 0;

    Event<IEvilSource&> DestroyEvent;
};

class IEvilSourceViewModel {
public:
    virtual ~IEvilSourceViewModel() = default;

    Event<IEvilSourceViewModel&, HealthChange> CharacterChangeHpEvent;
};

} // namespace fenceline
