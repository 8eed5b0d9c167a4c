#pragma once

#include "Engine/Physics/Collider.h"
#include "Runtime/Gameplay/Items/Interacted/InteractItemBase.h"

namespace fenceline {

/// Leaps toward the battlefield when it is set off, and bursts into flames where it comes down.
class ExplosionBarrel final : public InteractItemBase, public ICollisionListener {
public:
    struct Authored {
        float explosionForce = 5;
        float damage = 5;
        float fireRadius = 5;
        float damagePerSecond = 20;
    };
    explicit ExplosionBarrel(const Authored& authored) : _authored(authored) {}

    InteractType GetInteractType() const override { return InteractType::Fire | InteractType::Explosion; }
    void OnCollisionEnter(const Collision& collision) override;

private:
    Task<> OnInteractAsync(CancellationToken token) override;
    void PlayExplosion() const;

    Authored _authored;
    bool _isActive = false;
};

} // namespace fenceline
