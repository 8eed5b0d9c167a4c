#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class ICharacter;

/// A spot behind the fence where one unarmed survivor waits for a weapon.
class WarriorGatheringPoint {
public:
    explicit WarriorGatheringPoint(const Vector3& point) : _point(point) {}

    Vector3 Point() const { return _point; }
    bool IsFree() const { return _owner == nullptr; }

    Vector3 Take(const ICharacter& owner) {
        _owner = &owner;
        return _point;
    }

    void Reset() { _owner = nullptr; }

private:
    Vector3 _point;
    const ICharacter* _owner = nullptr;
};

} // namespace fenceline
