#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/ResourceAmount.h"

namespace fenceline {

class MineralResource;

/// A production machine as the miners see it.
class IProductionConveyer {
public:
    virtual ~IProductionConveyer() = default;

    /// The recipe's resources.
    virtual std::vector<MineralResourceType> ProcessedResources() const = 0;
    virtual const ResourceAmounts& ResourceOnStorage() const = 0;
    virtual ProductType MyProduct() const = 0;
    /// Where miners toss resources to.
    virtual Vector3 StartConveyerPoint() const = 0;
    /// On the game's clock.
    virtual float LastAddAnyResourceTime() const = 0;
    virtual float LevelProgress() const = 0;
    /// The machine has been set running. It says nothing of the speed-up.
    virtual bool IsStarted() const = 0;
    virtual bool IsStorageEmpty() const = 0;

    virtual void AddResource(MineralResource& resource) = 0;
    /// 0 for a resource outside the recipe.
    virtual int GetResourceByType(MineralResourceType targetResource) const = 0;
};

} // namespace fenceline
