#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Services/Boosters/ILocalBoosterEntity.h"

namespace fenceline {

/// The free speed-up of miners, sellers, survivors and machines.
class ILocalBoosterService {
public:
    virtual ~ILocalBoosterService() = default;

    virtual void Init() = 0;
    /// The multiplier for that kind of entity, whether or not the speed-up is on.
    virtual float GetBoosterValue(LocalBoosterType boosterType) const = 0;
    /// An entity that joins during a speed-up waits for the next one.
    virtual void Register(ILocalBoosterEntity& entity) = 0;
    /// Also deactivates it.
    virtual void Unregister(ILocalBoosterEntity& entity) = 0;

    Event<ILocalBoosterService&> ActivateBoosterEvent;
};

} // namespace fenceline
