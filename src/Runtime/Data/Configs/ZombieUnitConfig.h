#pragma once

#include "Runtime/Data/Configs/WarriorConfig.h"

namespace fenceline {

struct KillRewardPrm {
    int BaseReward = 4;
    float GrowthRatio = 0.2f; ///< Per wave.

    void Check(const JsonNode& node) const {
        AtLeast(node, "BaseReward", BaseReward, 1);
        AtLeast(node, "GrowthRatio", GrowthRatio, 0.001f);
    }
};
BOOST_DESCRIBE_STRUCT(KillRewardPrm, (), (BaseReward, GrowthRatio))

struct ZombieUnitConfig : WarriorConfig {
    static constexpr std::string_view FOLDER = "config";

    float LootDropChance = 0.2f;       ///< Otherwise the reward is credited without a tap.
    float TargetSurroundingRadius = 3; ///< A hunting zombie heads for a point this near its target.
    float BiteSurvivorChance = 0.5f;   ///< A bare-handed attack is a bite when a roll is above this.
    float ChanceOfFallingApart = 0.7f;
    RangeFloatValue IdleTimeRange{2, 4};           ///< Seconds of a long wait.
    float MainTargetDestinationPointOffset = 0.3f; ///< Most of the squared attack distance given up.
    float HandMeleeAttackDist = 1.2f;
    float WeaponMeleeAttackDist = 1.8f;
    float RangeWeaponAttackDist = 5;
    KillRewardPrm KillReward;

    void Check(const JsonNode& node) const {
        WarriorConfig::Check(node);
        Within(node, "LootDropChance", LootDropChance, 0.01f, 1);
        AtLeast(node, "TargetSurroundingRadius", TargetSurroundingRadius, 1);
        Within(node, "BiteSurvivorChance", BiteSurvivorChance, 0.1f, 0.99f);
        Within(node, "ChanceOfFallingApart", ChanceOfFallingApart, 0.1f, 0.99f);
        Within(node, "MainTargetDestinationPointOffset", MainTargetDestinationPointOffset, 0, 0.95f);
        AtLeast(node, "HandMeleeAttackDist", HandMeleeAttackDist, 0.01f);
        AtLeast(node, "WeaponMeleeAttackDist", WeaponMeleeAttackDist, 0.01f);
        AtLeast(node, "RangeWeaponAttackDist", RangeWeaponAttackDist, 0.01f);
    }
};
BOOST_DESCRIBE_STRUCT(ZombieUnitConfig, (WarriorConfig),
                      (LootDropChance, TargetSurroundingRadius, BiteSurvivorChance, ChanceOfFallingApart, IdleTimeRange,
                       MainTargetDestinationPointOffset, HandMeleeAttackDist, WeaponMeleeAttackDist,
                       RangeWeaponAttackDist, KillReward))

} // namespace fenceline
