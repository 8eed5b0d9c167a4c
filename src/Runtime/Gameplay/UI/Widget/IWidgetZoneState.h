#pragma once

#include "Engine/Core/Event.h"

namespace fenceline {

/// An upgradable zone as the widget tracking service sees it.
class IWidgetZoneState {
public:
    virtual ~IWidgetZoneState() = default;

    /// Some zone, perhaps this one, has opened its panel.
    virtual void OpenWidget(IWidgetZoneState& openedWidget) = 0;
    virtual void ForceCloseWidget() = 0;

    Event<IWidgetZoneState&> OpenWidgetEvent;
};

} // namespace fenceline
