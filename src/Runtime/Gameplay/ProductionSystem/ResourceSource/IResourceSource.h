#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"

namespace fenceline {

class IMiner;

/// A mine as the miners and the machines see it.
class IResourceSource {
public:
    virtual ~IResourceSource() = default;

    virtual MineralResourceType ResourceType() const = 0;
    virtual int CurrentLevel() const = 0;
    /// Of the ring of work points.
    virtual float MineRadius() const = 0;
    virtual Vector3 MyPosition() const = 0;
    virtual bool IsOpened() const = 0;

    /// Keeps the miner working for the mine's time, then puts one unit in its hand.
    virtual Task<> ResourceMiningAsync(IMiner& miner, CancellationToken token) = 0;
    /// The player's tap.
    virtual void Interact() = 0;
    /// One blow of the miner's tool.
    virtual void MineInteract(IMiner& miner) = 0;

    /// The work point that the miner holds, or else reserves the free one nearest to it. With none free it is the
    /// mine's own position, and nothing is reserved.
    virtual Vector3 GetNearFreePoint(IMiner& miner) = 0;
    virtual void ReleaseNearFreePoint(IMiner& miner) = 0;
};

} // namespace fenceline
