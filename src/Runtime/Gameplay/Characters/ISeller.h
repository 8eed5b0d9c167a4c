#pragma once

#include "Runtime/Gameplay/Characters/ICharacter.h"

namespace fenceline {

enum class ProductType;
struct ProcessedOrder;

/// A seller as the store's stations see it. Times are seconds, with the speed-up booster counted in.
class ISeller : public virtual ICharacter {
public:
    /// The customer's order that it is working on; null for a seller that stocks the dispensing points.
    virtual const ProcessedOrder* GetProcessedOrder() const = 0;
    /// Only while `IsHasDeliveryProduct`.
    virtual ProductType CurrentDeliveryProduct() const = 0;
    virtual float ReceiveOrderTime() const = 0;
    virtual float PurchaseProductTime() const = 0;
    virtual float CraftProductTime() const = 0;
    virtual bool IsHasCraftedProduct() const = 0;
    virtual bool IsHasDeliveryProduct() const = 0;

    /// Empties its hands.
    virtual void ResetProduct() = 0;
};

} // namespace fenceline
