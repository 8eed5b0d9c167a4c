#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/ContinuesDamageZone.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"
#include "Runtime/Services/Entities/ITickEntity.h"

namespace fenceline {

class IUpdateService;

/// Once lit it burns until it is told to stop or runs dry. Its damage is per second, and its ammunition is seconds.
class Flamer final : public WeaponBase {
public:
    struct Authored {
        WeaponBase::Authored weapon;
        ContinuesDamageZone::Authored zone;
        Transform* flameVfx = nullptr; ///< At scale 1 it is the full jet.
    };
    explicit Flamer(const Authored& authored)
        : WeaponBase(authored.weapon), _zone(authored.zone), _flameVfx(*authored.flameVfx) {}

    ProductType Product() const override { return ProductType::Flamer; }
    WeaponType GetWeaponType() const override { return WeaponType::FLAMER; }

    void Init(IObjectResolver& resolver) override;
    void Reclaim() override;
    void PerformAttack(const Vector3&) override;
    void Restore() override { Stop(); }

private:
    void OnDrop() override { Stop(); }
    void Tick();
    void Stop();

    /// The holder calls a weapon's `OnUpdate` too, so the update service's call of that name needs its own receiver.
    struct Ticker final : ITickEntity {
        explicit Ticker(Flamer& owner) : flamer(owner) {}
        int InstanceID() const override { return flamer.Object().Id(); }
        void OnUpdate() override { flamer.Tick(); }

        Flamer& flamer;
    };

    ContinuesDamageZone _zone;
    Transform& _flameVfx;
    Ticker _ticker{*this};
    IUpdateService* _updateService = nullptr;
    double _roarEnd = 0; ///< When the sound that is playing ends.
    float _targetScale = 0;
    bool _isCanAttack = false;
};

} // namespace fenceline
