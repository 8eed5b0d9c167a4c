/*
 * Holds a location's skills together with the numbers for skipping a cooldown. Each skill is a
 * shared, read-only item with a switch beside it.
 */
#pragma once

#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Gameplay/SkillSystem/SkillItemBase.h"

#include <vector>

namespace fenceline {

struct SkillPair {
    bool IsActive = true; ///< Has a button.
    std::shared_ptr<const SkillItemBase> Item;

    // The item is required even when `IsActive` is false.
    void Check(const JsonNode& node) const { Present(node, "Item", Item != nullptr); }
};
BOOST_DESCRIBE_STRUCT(SkillPair, (), (IsActive, Item))

struct SkillSystemConfig {
    int BaseCost = 10;        ///< Of skipping a cooldown.
    // At 2, each skip costs twice the one before; at 1 the cost stays the same, and below 1 it
    // falls.
    float CostMultiplier = 1; ///< Applied once more for each skip.
    float RestoreCooldown = 2;
    std::vector<SkillPair> Skills;

    void Check(const JsonNode& node) const {
        AtLeast(node, "BaseCost", BaseCost, 1);
        AtLeast(node, "CostMultiplier", CostMultiplier, 0.01f);
        AtLeast(node, "RestoreCooldown", RestoreCooldown, 0.01f);
    }
};
BOOST_DESCRIBE_STRUCT(SkillSystemConfig, (), (BaseCost, CostMultiplier, RestoreCooldown, Skills))

} // namespace fenceline
