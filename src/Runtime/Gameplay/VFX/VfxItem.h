#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Services/Entities/ITickEntity.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

class IUpdateService;
class ParticleSystem;

/// A particle effect that returns to its pool after a set time.
class VfxItem final : public Component, public IVfxItem, public ITickEntity, public IPoolItem<VfxItem> {
public:
    struct Authored {
        ParticleSystem* vfx = nullptr;
        float deactivateTimer = 0; ///< Seconds of game time.
    };

    explicit VfxItem(Authored authored) : _authored(authored) {}

    /// Each time it is taken from its pool.
    void PreInit(IUpdateService& updateService);
    void Play() override;
    void Reclaim() override;

    int InstanceID() const override { return Object().Id(); }
    void OnUpdate() override;

private:
    Authored _authored;
    IUpdateService* _updateService = nullptr;
    float _timer = 0;
    bool _isAlive = false;
};

} // namespace fenceline
