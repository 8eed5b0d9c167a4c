/*
 * Splits the zone's width into equal cells and puts one attack point at the middle of each.
 */
#include "Runtime/Gameplay/BattleField/Targeting/DefenderAttackZone.h"

namespace fenceline {

void DefenderAttackZone::Init(const Bounds& zoneBounds) {
    if (!_points.empty() || _pointCount <= 0)
        return;
    const float width = zoneBounds.Size().x;
    const float step = width / static_cast<float>(_pointCount);
    // A width of 16 and 8 points give a step of 2, with points from -7 to 7 around the centre.
    const Vector3 first = zoneBounds.center - RIGHT * (width / 2 - step / 2);
    for (int i = 0; i < _pointCount; ++i)
        _points.emplace_back(first + RIGHT * (step * static_cast<float>(i)));
    // Addresses are taken only once _points is full, as growth could move its elements.
    for (DefenderAttackPoint& point : _points)
        _attackPoints.push_back(&point);
}

} // namespace fenceline
