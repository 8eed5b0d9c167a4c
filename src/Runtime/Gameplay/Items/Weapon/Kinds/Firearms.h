/*
 * Defines the weapons that fire bullets, built around one shared attack. Firearm seals
 * OnPerformAttack, so bullets and casings come in the same order for every kind. What may vary
 * goes through two hooks: FireBullets decides how the bullets leave, and OnBulletSpawned what
 * happens as each is made. Shotgun overrides the first, Machine the second and Gun neither, while
 * Minigun adds a leg that Prepare puts out and Restore puts away.
 */
#pragma once

#include "Runtime/Gameplay/Items/Weapon/Pushers/BulletPusher.h"
#include "Runtime/Gameplay/Items/Weapon/Pushers/ProjectilePusher.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"

namespace fenceline {

/// A weapon that fires a bullet and ejects its casing. The bullet homes on the current target.
class Firearm : public WeaponBase {
public:
    struct Authored {
        WeaponBase::Authored weapon;
        BulletPusher::Authored bullets;
        ProjectilePusher::Authored casings;
    };

protected:
    explicit Firearm(const Authored& authored)
        : WeaponBase(authored.weapon), _bullets(authored.bullets), _casings(authored.casings) {}

    // An override should make its bullets with `spawn`, since that is also what calls
    // OnBulletSpawned.
    virtual void FireBullets(BulletPusher& pusher, const BulletPusher::Spawn& spawn);
    // Called after a bullet is created and before the pusher gets it.
    virtual void OnBulletSpawned() {}

private:
    // Final, so a new kind changes its attack through the two hooks above. The position goes
    // unused: aimed bullets follow CurrentTarget() instead.
    void OnPerformAttack(const Vector3&) final;

    BulletPusher _bullets;
    ProjectilePusher _casings;
};

// The plain case, which takes both hooks as they are.
class Gun final : public Firearm {
public:
    explicit Gun(const Authored& authored) : Firearm(authored) {}

    ProductType Product() const override { return ProductType::Gun; }
    WeaponType GetWeaponType() const override { return WeaponType::GUN; }
};

/// Its pellets don't home: each flies straight, with a spread of its own.
class Shotgun final : public Firearm {
public:
    // Reads the count from the settings, not from the pusher, whose own count is overwritten at
    // each shot.
    explicit Shotgun(const Authored& authored)
        : Firearm(authored), _baseFireSourceCount(authored.bullets.barrel.sourceCount) {}

    ProductType Product() const override { return ProductType::Shotgun; }
    WeaponType GetWeaponType() const override { return WeaponType::SHOTGUN; }
    // Stays at the authored count, however many pellets the current stats give.
    int BaseFireSourceCount() const { return _baseFireSourceCount; }

private:
    void FireBullets(BulletPusher& pusher, const BulletPusher::Spawn& spawn) override;

    int _baseFireSourceCount;
};

/// The assault rifle.
class Machine final : public Firearm {
public:
    struct Authored {
        Firearm::Authored firearm;
        const SoundClip* bulletClip = nullptr;
    };
    explicit Machine(const Authored& authored) : Firearm(authored.firearm), _bulletClip(authored.bulletClip) {}

    ProductType Product() const override { return ProductType::Machine; }
    WeaponType GetWeaponType() const override { return WeaponType::MACHINE; }

private:
    // An attack that spawns three bullets asks for the clip three times.
    void OnBulletSpawned() override { PlaySound(_bulletClip); }

    const SoundClip* _bulletClip;
};

/// Rests on a tripod while its gunner stands, and he turns around it.
class Minigun final : public Firearm {
public:
    struct Authored {
        Firearm::Authored firearm;
        Transform* leg = nullptr;
        Transform* centerPoint = nullptr;
    };
    // `leg` and `centerPoint` must be set, as both are dereferenced here. The leg's rotation is
    // saved now, before any update can level it.
    explicit Minigun(const Authored& authored)
        : Firearm(authored.firearm), _leg(*authored.leg), _centerPoint(*authored.centerPoint),
          _legRotation(_leg.LocalRotation()) {}

    ProductType Product() const override { return ProductType::Minigun; }
    WeaponType GetWeaponType() const override { return WeaponType::MINIGUN; }

    Vector3 Center() const override { return _centerPoint.Position(); }
    void OnUpdate() override;
    void Prepare() override;
    void Restore() override;

private:
    Transform& _leg;
    Transform& _centerPoint;
    // Must stay declared after `_leg`: members are initialised in the order of declaration, and
    // this one's initialiser reads `_leg`.
    Quaternion _legRotation;
    // True from Prepare to Restore. Outside that span OnUpdate leaves the leg's rotation alone.
    bool _isLevelling = false;
};

} // namespace fenceline
