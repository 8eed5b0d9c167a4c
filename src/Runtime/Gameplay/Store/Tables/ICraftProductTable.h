#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Runtime/Gameplay/Items/ProductAmount.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/ResourceAmount.h"

namespace fenceline {

class ISeller;

/// Where one machine and one seller meet.
class ICraftProductTable {
public:
    virtual ~ICraftProductTable() = default;

    /// The seller being served, if any.
    virtual ISeller* TargetSeller() const = 0;
    virtual ProductType Product() const = 0;
    virtual Vector3 MyOrigin() const = 0;
    /// Where the seller is served.
    virtual Vector3 SlotPosition() const = 0;
    /// On the game's clock, as is `StartWaitingDate`.
    virtual double LastAddProductDate() const = 0;
    virtual int FinishedProductCount() const = 0;
    virtual int MachineAdditionalResourceSpace() const = 0;
    virtual float CraftTime() const = 0;
    virtual float LevelProgress() const = 0;
    virtual bool IsHasProducts() const = 0;
    virtual bool IsFree() const = 0;
    virtual bool IsOpened() const = 0;
    virtual bool IsHasSpaceForProducts() const = 0;
    /// The machine has a full recipe and waits for a seller.
    virtual bool IsReadyToCraft() const = 0;
    /// Since when it has been ready.
    virtual double StartWaitingDate() const = 0;

    /// The machine has finished a product, which now flies onto the table.
    virtual void AddProduct() = 0;
    /// Claims the table at once, lets the machine craft when the seller has arrived, and hands one product over.
    /// A table that isn't ready answers a count of 0 without waiting.
    virtual Task<ProductAmount> CraftProduct(ISeller& seller, CancellationToken token) = 0;
    /// Frees the table if it serves this seller.
    virtual void TryResetSeller(ISeller& seller) = 0;
    virtual ResourceAmounts GetResourcesForManufacturingProduct(ProductType product) const = 0;
};

} // namespace fenceline
