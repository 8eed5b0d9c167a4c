#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Util/DataStruct/RangeValue.h"

#include <limits>

namespace fenceline {

/// What survivors and zombies have in common.
struct WarriorConfig {
    float Hp = 3;
    float HPGrowthRatio = 0.2f;          ///< Per wave, for zombies.
    bool IsRandomAttackCooldown = false; ///< For zombies, `RangeAttackCooldown` stands in for `AttackCooldown`.
    float AttackCooldown = 1;            ///< Seconds; a survivor's weapon brings its own.
    RangeFloatValue RangeAttackCooldown{0.9f, 1};
    float ResetTargetTime = 5; ///< Seconds until a fighter looks for a target again.
    float DetectTargetDistance = std::numeric_limits<float>::infinity();

    void Check(const JsonNode& node) const {
        AtLeast(node, "Hp", Hp, 1);
        AtLeast(node, "HPGrowthRatio", HPGrowthRatio, 0.001f);
        AtLeast(node, "AttackCooldown", AttackCooldown, 0.01f);
        AtLeast(node, "ResetTargetTime", ResetTargetTime, 0.1f);
        AtLeast(node, "DetectTargetDistance", DetectTargetDistance, 1);
    }
};
BOOST_DESCRIBE_STRUCT(WarriorConfig, (),
                      (Hp, HPGrowthRatio, IsRandomAttackCooldown, AttackCooldown, RangeAttackCooldown, ResetTargetTime,
                       DetectTargetDistance))

} // namespace fenceline
