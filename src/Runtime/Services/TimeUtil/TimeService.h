#pragma once

#include "Engine/Core/Time.h"
#include "Runtime/Services/TimeUtil/ITimeService.h"

namespace fenceline {

class TimeService final : public ITimeService {
public:
    static constexpr float DEFAULT_TIME_SCALE = 1;

    /// Every location starts at full speed, whatever pause or slow motion the last one ended in.
    TimeService() { ResetTimeScaleToDefault(); }

    bool IsGameOnPause() const override { return Time::Scale() == 0; }
    void SetTimeScale(float value) override { Time::SetScale(value); }
    void StopGameTime() override { Time::SetScale(0); }
    void RestoreGameTime() override { ResetTimeScaleToDefault(); }
    void ResetTimeScaleToDefault() override { Time::SetScale(DEFAULT_TIME_SCALE); }
    float GetCurrentTimeScale() const override { return Time::Scale(); }
};

} // namespace fenceline
