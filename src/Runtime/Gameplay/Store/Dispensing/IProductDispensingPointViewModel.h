/*
 * Lets a widget show the product on a dispensing point without knowing the item itself: it listens
 * for updates and reads the model passed along.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Items/ProductType.h"

namespace fenceline {

class IProductDispensingPointViewModel {
public:
    virtual ~IProductDispensingPointViewModel() = default;

    virtual Vector3 WidgetPoint() const = 0;
    /// Only while `IsShowProduct`.
    virtual ProductType Product() const = 0;
    virtual bool IsShowProduct() const = 0;

    Event<IProductDispensingPointViewModel&> OnStateUpdateEvent;
};

} // namespace fenceline
