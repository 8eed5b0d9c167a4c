#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace fenceline {

/// Something that lies on the ground until the player taps it.
class ILoot {
public:
    virtual ~ILoot() = default;

    virtual Vector3 MyPosition() const = 0;
    /// From the tap until it is handed out again.
    virtual bool IsCollected() const = 0;

    Event<ILoot&> CollectEvent;
};

} // namespace fenceline
