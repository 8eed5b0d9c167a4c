#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Owner.h"
#include "Runtime/Gameplay/UI/Widget/IWidgetTrackingService.h"

#include <vector>

namespace fenceline {

class WindowManager;

/// Closes the other zones' panels when one opens, and all of them when a window does.
class WidgetTrackingService final : public IWidgetTrackingService, public Owner {
public:
    explicit WidgetTrackingService(WindowManager& windowManager);

    void Register(IWidgetZoneState& zone) override;
    void SendCloseAllWidgetRequest() override;

private:
    void OnOpenWidget(IWidgetZoneState& opened);

    std::vector<IWidgetZoneState*> _widgets;
};

} // namespace fenceline
