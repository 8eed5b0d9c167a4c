#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Gameplay/Characters/ICharacter.h"

namespace fenceline {

enum class ProductType;

/// A survivor as the store sees it.
class ICustomer : public virtual ICharacter {
public:
    /// How much of its order is still missing.
    virtual int RequiresAmount() const = 0;
    /// Only while it has a weapon.
    virtual ProductType MyCurrentWeaponProduct() const = 0;
    virtual bool IsHasWeapon() const = 0;
    virtual bool IsAlive() const = 0;

    /// Hands over what lay on a dispensing point.
    virtual void AddItem(ProductType productType) = 0;
    /// Hands over part of what was ordered at a customer slot.
    virtual void AddOrderItem(ProductType product, int count) = 0;
    virtual void HideMyOrderView() = 0;
    virtual void ShowMyOrderView() = 0;

    /// After every hit, and when it is taken off the field. `IsAlive` says whether it is still a customer.
    Event<ICustomer&> OnDieOrStunEvent;
};

} // namespace fenceline
