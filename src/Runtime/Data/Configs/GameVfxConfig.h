#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

/// The vignette that pulses while the fence is badly hurt.
struct ScreenDamageVfx {
    float DeactivateTime = 3;         ///< Seconds of pulsing after the last hit below the threshold.
    float CriticalHpThreshold = 0.2f; ///< A fraction of the fence's maximum.
    float VfxValue = 0.3f;            ///< Peak strength.
    float Speed = 0.3f;               ///< Strength gained or lost per second.

    void Check(const JsonNode& node) const {
        AtLeast(node, "DeactivateTime", DeactivateTime, 0.01f);
        Within(node, "CriticalHpThreshold", CriticalHpThreshold, 0, 1);
        Within(node, "VfxValue", VfxValue, 0, 1);
        AtLeast(node, "Speed", Speed, 0.01f);
    }
};
BOOST_DESCRIBE_STRUCT(ScreenDamageVfx, (), (DeactivateTime, CriticalHpThreshold, VfxValue, Speed))

struct GameVfxConfig {
    ScreenDamageVfx ScreenDamage;
};
BOOST_DESCRIBE_STRUCT(GameVfxConfig, (), (ScreenDamage))

} // namespace fenceline
