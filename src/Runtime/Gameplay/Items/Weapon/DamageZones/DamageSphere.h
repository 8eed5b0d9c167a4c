#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"

namespace fenceline {

/// Finds who is caught in a blast or under a blade: at most a buffer's worth of colliders.
class DamageSphere {
public:
    /// Calls `hurt(victim, its position)` for each collider in the sphere that has an `IDamageable` beside it.
    template <class Hurt>
    void ForEachVictim(const Vector3& center, float radius, LayerMask mask, Hurt hurt) {
        for (const Collider* collider : Overlap(center, radius, mask))
            if (auto* victim = collider->Object().FindComponent<IDamageable>())
                hurt(*victim, collider->GetTransform().Position());
    }

    std::span<Collider*> Overlap(const Vector3& center, float radius, LayerMask mask) {
        return Physics::OverlapSphere(center, radius, mask, _buffer);
    }

private:
    ColliderBuffer _buffer{};
};

} // namespace fenceline
