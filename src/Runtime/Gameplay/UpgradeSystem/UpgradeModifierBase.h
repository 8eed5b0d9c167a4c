/*
 * Gives each modifier upgrade in the shop its own type, told apart by an `UpgradeModifierType`
 * fixed at compile time. The base answers the item type for them all, the template answers the
 * modifier type, and the structs at the end only pick the template argument.
 */
#pragma once

#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemBase.h"
#include "Runtime/Services/Boosters/UpgradeModifierType.h"

namespace fenceline {

/// A shop item that changes one number for the rest of the location. `ModifierWorker` says how its `Value` counts.
struct UpgradeModifierBase : UpgradeItemBase {
    // Final, so that no modifier can pass for another kind of shop item.
    UpgradeItemType ItemType() const final { return UpgradeItemType::BUY_MODIFIER; }
    virtual UpgradeModifierType ModifierType() const = 0;
};

// Turns the enum value into the answer of ModifierType, so a concrete upgrade needs no code or
// field for it.
template <UpgradeModifierType TYPE>
struct UpgradeModifier : UpgradeModifierBase {
    UpgradeModifierType ModifierType() const final { return TYPE; }
};

// The bodies are empty because all data is inherited. This one, for example, answers BUY_MODIFIER
// as its item type and MINER_SPEED_UP as its modifier type.
struct MinerSpeedUpUpgrade final : UpgradeModifier<UpgradeModifierType::MINER_SPEED_UP> {};
struct SellerSpeedUpUpgrade final : UpgradeModifier<UpgradeModifierType::SELLER_SPEED_UP> {};
struct SurvivorSpeedUpUpgrade final : UpgradeModifier<UpgradeModifierType::SURVIVOR_SPEED_UP> {};
struct AddFenceHpUpgrade final : UpgradeModifier<UpgradeModifierType::ADD_FENCE_HP> {};
struct GunAttackSpeedUpgrade final : UpgradeModifier<UpgradeModifierType::GUN_ATTACK_SPEED> {};
struct AxeAdditionAmmoUpgrade final : UpgradeModifier<UpgradeModifierType::AXE_ADD_AMMO> {};
struct ShotgunAdditionFireBulletUpgrade final : UpgradeModifier<UpgradeModifierType::SHOTGUN_ADD_FIRE_BULLET> {};
struct MolotovAddFireDurationUpgrade final : UpgradeModifier<UpgradeModifierType::MOLOTOV_ADD_FIRE_DURATION> {};
struct MachineAdditionAmmoUpgrade final : UpgradeModifier<UpgradeModifierType::MACHINE_ADD_AMMO> {};
struct GrenadeAdditionExpRadiusUpgrade final : UpgradeModifier<UpgradeModifierType::GRENADE_ADD_EXP_RADIUS> {};
struct SawAddProjectileRadiusUpgrade final : UpgradeModifier<UpgradeModifierType::SAW_ADD_PROJECTILE_RADIUS> {};
struct RpgAdditionExpRadiusUpgrade final : UpgradeModifier<UpgradeModifierType::RPG_ADD_EXP_RADIUS> {};
struct CrossbowMultiDamageArrowUpgrade final : UpgradeModifier<UpgradeModifierType::CROSSBOW_MULTI_DAMAGE_ARROW> {};
struct AbilityCooldownReduction final : UpgradeModifier<UpgradeModifierType::ABILITY_COOLDOWN_REDUCTION> {};

} // namespace fenceline
