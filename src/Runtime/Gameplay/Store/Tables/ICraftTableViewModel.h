/*
 * Gives a table's widget its anchor point and the table's product counts, with an event for when
 * the state has changed.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace fenceline {

class ICraftTableViewModel {
public:
    virtual ~ICraftTableViewModel() = default;

    virtual Vector3 WidgetPoint() const = 0;
    virtual int FinishedProductCount() const = 0;
    virtual int MaxStorageSpaceAmount() const = 0;
    virtual bool IsOpened() const = 0;

    Event<ICraftTableViewModel&> StateUpdateEvent;
};

} // namespace fenceline
