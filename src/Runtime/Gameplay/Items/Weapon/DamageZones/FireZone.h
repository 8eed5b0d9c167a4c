#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/DamageSphere.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/ZoneStats.h"
#include "Runtime/Services/Entities/ITickEntity.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class IUpdateService;
class ParticleSystem;

/// Burning ground. It sets alight those who can burn, and scorches whatever else can be damaged.
class FireZone final : public Component, public ITickEntity, public IPoolItem<FireZone> {
public:
    struct Authored {
        SceneObject* vfxItem = nullptr; ///< Holds the particles.
        float nextDamageDelay = 0.1f;
        LayerMask targetLayerMask;
        ParticleSystem* softFireParticles = nullptr; ///< Grows denser with the radius.
        std::vector<ParticleSystem*> anotherParticles;
    };
    explicit FireZone(Authored authored) : _authored(std::move(authored)) {}

    /// Each time it is taken from its pool. It stays hidden until `PostInit` lights it.
    void Init(IUpdateService& updateService);
    void PostInit(const FireZoneStats& stats);

    int InstanceID() const override { return Object().Id(); }
    void OnUpdate() override;

private:
    void BurnTargets();
    void Reclaim();
    Task<> ReturnAfterSmokeAsync();

    Authored _authored;
    FireZoneStats _stats;
    DamageSphere _sphere;
    IUpdateService* _updateService = nullptr;
    float _timer = 0;
    float _checkTargetTimer = 0;
    bool _isAlive = false;
};

} // namespace fenceline
