#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/BattleField/Targeting/IAttackPoint.h"
#include <vector>

namespace fenceline {

class DefenderAttackPoint final : public IAttackPoint {
public:
    explicit DefenderAttackPoint(const Vector3& position) : _position(position) {}

    bool IsHasOwner() const override { return _owner != nullptr; }
    Vector3 MyPosition() const override { return _position; }
    void Take(const ISurvivor& owner) override { _owner = &owner; }
    void Release() override { _owner = nullptr; }
    bool IsContainsOwner(const ISurvivor& survivor) const override { return _owner == &survivor; }

private:
    Vector3 _position;
    const ISurvivor* _owner = nullptr;
};

/// The row of spots behind the fence where the survivors stand to shoot.
class DefenderAttackZone final : public Component {
public:
    struct Authored {
        int pointCount = 8;
    };
    explicit DefenderAttackZone(Authored authored) : _pointCount(authored.pointCount) {}

    /// Lays the row across the box, the first time only.
    void Init(const Bounds& zoneBounds);
    /// From left to right.
    const std::vector<IAttackPoint*>& AttackPoints() const { return _attackPoints; }

private:
    int _pointCount;
    std::vector<DefenderAttackPoint> _points;
    std::vector<IAttackPoint*> _attackPoints;
};

} // namespace fenceline
