#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/ResourceAmount.h"

namespace fenceline {

/// A product zone as its tables, the quests, the tutorial and the weapons' damage see it.
class IProductZone {
public:
    virtual ~IProductZone() = default;

    virtual ProductType MyProduct() const = 0;
    virtual Vector3 MyPosition() const = 0;
    virtual int CurrentLevel() const = 0;
    /// Seconds for one product.
    virtual float CraftTime() const = 0;
    virtual float Progress() const = 0;
    virtual float WeaponDamage() const = 0;
    /// Finished products that one table holds.
    virtual int StorageSpace() const = 0;
    /// Recipes that a machine orders ahead.
    virtual int MachineAdditionalResourceSpace() const = 0;
    /// Bought, and a table has been unpacked.
    virtual bool IsOpenViewProcessCompleted() const = 0;
    /// A table's box is opening right now.
    virtual bool IsStartOpeningProcess() const = 0;
    virtual ResourceAmounts GetResourcesForManufacturingProduct(ProductType product) const = 0;
};

} // namespace fenceline
