/*
 * Defines the weapons that wear their next projectile. Launcher owns the pusher and knows the
 * model and the joint of the load; it shows the load at Init and leaves the rest to each kind. RPG
 * just hides it on firing. Crossbow shows it again once the string is drawn, and SawThrower
 * partway through the cooldown, each in a coroutine that takes a token from its own cancellation
 * source.
 */
#pragma once

#include "Runtime/Gameplay/Items/Weapon/Pushers/BulletPusher.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"

namespace fenceline {

class ModelRenderer;

/// A weapon whose next projectile can be seen on it: the parts of its model on one joint.
class Launcher : public WeaponBase {
public:
    // `model` must be set before construction, which dereferences it.
    struct Authored {
        WeaponBase::Authored weapon;
        BulletPusher::Authored pusher;
        ModelRenderer* model = nullptr;
        int loadJoint = 0;
    };

    void Init(IObjectResolver& resolver) override;

protected:
    explicit Launcher(const Authored& authored)
        : WeaponBase(authored.weapon), _pusher(authored.pusher), _model(*authored.model),
          _loadJoint(authored.loadJoint) {}

    // Changes only what is seen; it neither reads nor spends ammunition.
    void ShowLoad(bool isShown);

    BulletPusher _pusher;
    // Not owned, so the renderer must outlive the weapon.
    ModelRenderer& _model;

private:
    int _loadJoint;
};

/// The grenade launcher.
class RPG final : public Launcher {
public:
    explicit RPG(const Authored& authored) : Launcher(authored) {}

    ProductType Product() const override { return ProductType::GrenadeLauncher; }
    WeaponType GetWeaponType() const override { return WeaponType::GRENADE_LAUNCHER; }

private:
    void OnPerformAttack(const Vector3&) override;
};

/// Its model's blend shape is the slack bowstring.
class Crossbow final : public Launcher {
public:
    struct Authored {
        Launcher::Authored launcher;
        // Read by DrawStringAsync alone, and separate from the cooldown in the weapon's stats.
        float reloadTime = 0.5f; ///< Seconds to draw the string.
    };
    explicit Crossbow(const Authored& authored) : Launcher(authored.launcher), _reloadTime(authored.reloadTime) {}

    ProductType Product() const override { return ProductType::Crossbow; }
    WeaponType GetWeaponType() const override { return WeaponType::CROSSBOW; }
    // Adds the taut string to the shown arrow, so that both agree from the start.
    void Init(IObjectResolver& resolver) override;

private:
    void OnPerformAttack(const Vector3&) override;
    // The arrow shows only at its end, so a drawing that is cancelled leaves it hidden.
    Task<> DrawStringAsync(CancellationToken token);

    float _reloadTime;
    CancellationSource _reloadCts;
};

// Its next saw shows before the cooldown is over, so a visible saw doesn't mean that it can fire
// yet.
class SawThrower final : public Launcher {
public:
    explicit SawThrower(const Authored& authored) : Launcher(authored) {}

    ProductType Product() const override { return ProductType::SawThrower; }
    WeaponType GetWeaponType() const override { return WeaponType::SAW_THROWER; }

private:
    void OnPerformAttack(const Vector3&) override;
    Task<> LoadSawAsync(CancellationToken token);

    CancellationSource _reloadCts;
};

} // namespace fenceline
