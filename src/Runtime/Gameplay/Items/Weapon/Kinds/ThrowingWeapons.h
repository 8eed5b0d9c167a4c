/*
 * Defines the weapons that leave the hand, in two families. LobbedWeapon holds a ballistics
 * pusher, and its two kinds differ in the projectile they ask for. Axe derives from WeaponBase
 * directly, because it needs the pusher that bullets use.
 */
#pragma once

#include "Runtime/Gameplay/Items/Weapon/Pushers/BulletPusher.h"
#include "Runtime/Gameplay/Items/Weapon/Pushers/ProjectilePusher.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"

namespace fenceline {

/// A weapon that is lobbed at where its target stood.
class LobbedWeapon : public WeaponBase {
public:
    struct Authored {
        WeaponBase::Authored weapon;
        BallisticsProjectilePusher::Authored pusher;
    };

protected:
    // Protected, since only a derived kind knows which projectile to spawn.
    explicit LobbedWeapon(const Authored& authored) : WeaponBase(authored.weapon), _pusher(authored.pusher) {}

    BallisticsProjectilePusher _pusher;
};

// Throws at a position, not at a target, so a victim who walks on isn't followed by the throw.
class Grenade final : public LobbedWeapon {
public:
    explicit Grenade(const Authored& authored) : LobbedWeapon(authored) {}

    ProductType Product() const override { return ProductType::Grenade; }
    WeaponType GetWeaponType() const override { return WeaponType::GRENADE; }

private:
    void OnPerformAttack(const Vector3& targetPosition) override;
};

// Shares its throw with Grenade; only the projectile and the two type tags differ.
class MolotovCocktail final : public LobbedWeapon {
public:
    explicit MolotovCocktail(const Authored& authored) : LobbedWeapon(authored) {}

    ProductType Product() const override { return ProductType::MolotovCocktail; }
    WeaponType GetWeaponType() const override { return WeaponType::MOLOTOV_COCKTAIL; }

private:
    void OnPerformAttack(const Vector3& targetPosition) override;
};

/// Thrown flat, and never misses.
class Axe final : public WeaponBase {
public:
    struct Authored {
        WeaponBase::Authored weapon;
        // The bullets' pusher and not the ballistics one, as the axe is thrown at a target and not
        // at a point.
        BulletPusher::Authored pusher;
    };
    explicit Axe(const Authored& authored) : WeaponBase(authored.weapon), _pusher(authored.pusher) {}

    ProductType Product() const override { return ProductType::Axe; }
    WeaponType GetWeaponType() const override { return WeaponType::AXE; }

private:
    // Turns the muzzle by the position, pushes at the current target, then clears that target, so
    // each throw needs one set anew.
    void OnPerformAttack(const Vector3& targetPosition) override;

    BulletPusher _pusher;
};

} // namespace fenceline
