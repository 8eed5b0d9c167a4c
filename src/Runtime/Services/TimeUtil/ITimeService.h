#pragma once

namespace fenceline {

class ITimeService {
public:
    virtual ~ITimeService() = default;

    /// The time scale is 0.
    virtual bool IsGameOnPause() const = 0;
    virtual void SetTimeScale(float value) = 0;
    virtual void StopGameTime() = 0;
    /// Back to the scale that the location started with.
    virtual void RestoreGameTime() = 0;
    virtual void ResetTimeScaleToDefault() = 0;
    virtual float GetCurrentTimeScale() const = 0;
};

} // namespace fenceline
