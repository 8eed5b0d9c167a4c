#pragma once

namespace fenceline {

class IWidgetZoneState;

/// Keeps at most one zone's panel open.
class IWidgetTrackingService {
public:
    virtual ~IWidgetTrackingService() = default;

    virtual void Register(IWidgetZoneState& zone) = 0;
    virtual void SendCloseAllWidgetRequest() = 0;
};

} // namespace fenceline
