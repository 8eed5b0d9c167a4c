#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Owner.h"
#include "Runtime/Gameplay/UI/Widget/IWidgetTrackingService.h"

#include <vector>

namespace fenceline {

class WindowManager;

/// Closes the other zones' panels when one opens, and all of them when a window does.
class WidgetTrackingService final : public IWidgetTrackingService, public Owner, public IDisposable {
public:
    explicit WidgetTrackingService(WindowManager& windowManager);

    void Register(IWidgetZoneState& zone) override;
    void SendCloseAllWidgetRequest() override;
    void Dispose() override;

private:
    void OnOpenWidget(IWidgetZoneState& opened);

    WindowManager& _windowManager;
    std::vector<IWidgetZoneState*> _widgets;
};

} // namespace fenceline
