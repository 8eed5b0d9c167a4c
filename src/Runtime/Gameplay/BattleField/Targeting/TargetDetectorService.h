/*
 * Answers sphere queries through one member buffer that each new query reuses, so finish with a
 * result before asking for the next.
 */
#pragma once

#include "Runtime/Gameplay/BattleField/Targeting/ITargetDetectorService.h"

namespace fenceline {

class TargetDetectorService final : public ITargetDetectorService {
public:
    const ColliderBuffer& Result() const override { return _result; }

private:
    std::span<Collider*> Overlap(const Vector3& position, float radius, LayerMask mask) override {
        return Physics::OverlapSphere(position, radius, mask, _result);
    }

    ColliderBuffer _result{};
};

} // namespace fenceline
