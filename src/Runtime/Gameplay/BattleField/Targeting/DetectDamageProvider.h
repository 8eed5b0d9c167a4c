#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"

namespace fenceline {

/// Sits beside a child's collider and passes the hits on it to its owner.
class DetectDamageProvider final : public Component, public IDamageable {
public:
    void RegisterOwner(IDamageable& owner) { _owner = &owner; }

    void ApplyDamage(float damage, const Vector3& hitPoint) override {
        if (_owner)
            _owner->ApplyDamage(damage, hitPoint);
    }

    void ApplyDamage(float damage, const Vector3& hitPoint, float criticalDamageChance) override {
        if (_owner)
            _owner->ApplyDamage(damage, hitPoint, criticalDamageChance);
    }

private:
    IDamageable* _owner = nullptr;
};

} // namespace fenceline
