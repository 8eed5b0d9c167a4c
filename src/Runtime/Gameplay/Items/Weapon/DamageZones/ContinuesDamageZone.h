#pragma once

#include "Engine/Physics/Physics.h"

namespace fenceline {

class Transform;

/// The flame of a flamer: a thick ray from the muzzle that hurts all along its length.
class ContinuesDamageZone {
public:
    struct Authored {
        Transform* weaponMuzzle = nullptr;
        float rayRadius = 0.1f;
        LayerMask targetLayer;
    };
    explicit ContinuesDamageZone(const Authored& authored) : _authored(authored) {}

    /// One pulse.
    void PerformAttack(float damage);

    float RayRadius() const { return _authored.rayRadius; }
    void SetRayRadius(float radius) { _authored.rayRadius = radius; }
    void SetRangeDistance(float distance) { _rangeDistance = distance; }

private:
    Authored _authored;
    float _rangeDistance = 0;
    HitBuffer _hits;
};

} // namespace fenceline
