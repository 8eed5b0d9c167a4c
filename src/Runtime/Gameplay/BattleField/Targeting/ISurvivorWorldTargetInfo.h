#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include <vector>

namespace fenceline {

class ITarget;

class ISurvivorWorldTargetInfo {
public:
    virtual ~ISurvivorWorldTargetInfo() = default;
    /// The survivors on the field: their spawner's own list, not a copy.
    virtual const std::vector<ITarget*>& SurvivorTargets() const = 0;

    /// Says where it happened.
    Event<Vector3> OnSurvivorTurnedOnZombieEvent;
};

} // namespace fenceline
