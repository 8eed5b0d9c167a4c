/*
 * Folds the bought values of one modifier type into a base value, the type deciding how each value
 * is scaled. The overload that takes the whole collection looks up the type's values and passes
 * them to the switch. Nothing is stored between calls.
 */
#include "Runtime/Services/Boosters/ModifierWorker.h"

#include <algorithm>

namespace fenceline {

namespace {

constexpr float SHORTEST_COOLDOWN = 0.001f;

float AddAll(float result, std::span<const float> values, float scale) {
    for (const float value : values)
        result += value * scale;
    return result;
}

} // namespace

float ModifierWorker::Execute(UpgradeModifierType type, std::span<const float> values, float baseValue) {
    using enum UpgradeModifierType;
    switch (type) {
    case MINER_SPEED_UP:
    case SELLER_SPEED_UP:
    // A base of 2 with 0.1 and 0.2 gives 2 + 0.2 + 0.4 = 2.6.
    case SURVIVOR_SPEED_UP: return AddAll(baseValue, values, baseValue);

    case GUN_ATTACK_SPEED:
    // A base of 2 with 0.25 gives 1.5. Fractions that sum to 1 or more would reach zero or below,
    // so the floor keeps the result positive.
    case ABILITY_COOLDOWN_REDUCTION: return std::max(AddAll(baseValue, values, -baseValue), SHORTEST_COOLDOWN);

    case ADD_FENCE_HP:
    case AXE_ADD_AMMO:
    case SHOTGUN_ADD_FIRE_BULLET:
    case MOLOTOV_ADD_FIRE_DURATION:
    case MACHINE_ADD_AMMO:
    case GRENADE_ADD_EXP_RADIUS:
    case SAW_ADD_PROJECTILE_RADIUS:
    case RPG_ADD_EXP_RADIUS:
    case CROSSBOW_MULTI_DAMAGE_ARROW: return AddAll(baseValue, values, 1);
    }
    return baseValue;
}

float ModifierWorker::Execute(UpgradeModifierType type, const ModifierValues& bought, float baseValue) {
    const auto found = bought.find(type);
    return found == bought.end() ? baseValue : Execute(type, found->second, baseValue);
}

} // namespace fenceline
