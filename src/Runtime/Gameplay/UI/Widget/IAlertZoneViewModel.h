#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace fenceline {

/// How far above its zone's widget point the badge hangs, in canvas units.
struct AlertHeights {
    float closed = 0;
    float opened = 0;
};

/// An upgradable zone as its attention badge sees it.
class IAlertZoneViewModel {
public:
    virtual ~IAlertZoneViewModel() = default;

    virtual Vector3 WidgetPoint() const = 0;
    virtual bool IsShowAlert() const = 0;
    virtual AlertHeights AlertHeightOffset() const = 0;
    virtual bool IsOpened() const = 0;

    Event<IAlertZoneViewModel&> UpdateAlertZoneStateEvent;
};

} // namespace fenceline
