#pragma once

#include "Runtime/Gameplay/Characters/Components/HealthComponent.h"

namespace fenceline {

class Transform;
enum class ProductType;
struct CustomerOrder;
struct ProcessedOrder;

/// What the widget above a character's head shows.
class ICharacterStatusInfo {
public:
    virtual ~ICharacterStatusInfo() = default;

    virtual Transform& WidgetPoint() const = 0;
    virtual const CustomerOrder& MyOrder() const = 0;
    /// What it carries; only while `IsHasCraftedProduct`.
    virtual ProductType ProcessedProductType() const = 0;
    virtual const ProcessedOrder* GetProcessedOrder() const = 0;
    virtual float WorkProgress() const = 0;
    virtual bool IsShowWorkProgress() const = 0;
    virtual bool IsShowCustomerOrder() const = 0;
    virtual bool IsHasCraftedProduct() const = 0;
    virtual bool IsShowHpBar() const = 0;

    /// It is going back to its pool.
    Event<ICharacterStatusInfo&> CharacterRemoveEvent;
    Event<ICharacterStatusInfo&> CharacterUpdateStatusEvent;
    Event<ICharacterStatusInfo&, HealthChange> CharacterChangeHpEvent;
};

} // namespace fenceline
