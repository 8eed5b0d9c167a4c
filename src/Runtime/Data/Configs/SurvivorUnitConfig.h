#pragma once

#include "Runtime/Data/Configs/WarriorConfig.h"
#include "Runtime/Data/Layers.h"

namespace fenceline {

struct SurvivorUnitConfig : WarriorConfig {
    static constexpr std::string_view FOLDER = "config";

    float AttackDistance = 4.5f;     ///< Without a weapon.
    float AttackDistanceOffset = 1;  ///< How far inside its weapon's range a survivor stands.
    float SwitchAttackPointTime = 5; ///< Seconds without a shot before a defender moves on.
    LayerMask EnemyLayer;

    void Check(const JsonNode& node) const {
        WarriorConfig::Check(node);
        AtLeast(node, "AttackDistance", AttackDistance, 0.1f);
        Within(node, "AttackDistanceOffset", AttackDistanceOffset, 0.01f, 1);
        AtLeast(node, "SwitchAttackPointTime", SwitchAttackPointTime, 0.1f);
    }
};
BOOST_DESCRIBE_STRUCT(SurvivorUnitConfig, (WarriorConfig),
                      (AttackDistance, AttackDistanceOffset, SwitchAttackPointTime, EnemyLayer))

} // namespace fenceline
