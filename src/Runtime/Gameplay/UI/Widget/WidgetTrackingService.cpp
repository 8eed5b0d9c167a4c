/*
 * Passes one zone's opening on to all registered zones, and closes them all when a window opens.
 * Zones are held by bare pointer and must stay alive until Dispose.
 */
#include "Runtime/Gameplay/UI/Widget/WidgetTrackingService.h"

#include "Runtime/Gameplay/UI/Widget/IWidgetZoneState.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"

#include <algorithm>

namespace fenceline {

WidgetTrackingService::WidgetTrackingService(WindowManager& windowManager) : _windowManager(windowManager) {
    _windowManager.OnOpenWindowEvent.Subscribe(this, &WidgetTrackingService::SendCloseAllWidgetRequest);
}

void WidgetTrackingService::Register(IWidgetZoneState& zone) {
    // A zone registered twice would otherwise be listed and told of each opening twice.
    if (std::ranges::find(_widgets, &zone) != _widgets.end())
        return;
    zone.OpenWidgetEvent.Subscribe(this, &WidgetTrackingService::OnOpenWidget);
    _widgets.push_back(&zone);
}

void WidgetTrackingService::SendCloseAllWidgetRequest() {
    for (IWidgetZoneState* zone : _widgets)
        zone->ForceCloseWidget();
}

void WidgetTrackingService::Dispose() {
    _windowManager.OnOpenWindowEvent.Unsubscribe(this);
    // The list is emptied as it is taken, so a later close request reaches no zone.
    for (IWidgetZoneState* zone : std::exchange(_widgets, {}))
        zone->OpenWidgetEvent.Unsubscribe(this);
}

// The opener is called too, and can know itself by comparing the reference.
void WidgetTrackingService::OnOpenWidget(IWidgetZoneState& opened) {
    for (IWidgetZoneState* zone : _widgets)
        zone->OpenWidget(opened);
}

} // namespace fenceline
