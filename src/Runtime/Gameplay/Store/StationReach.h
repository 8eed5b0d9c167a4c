#pragma once

#include "Runtime/Gameplay/Characters/ICharacter.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

/// Whether a character has arrived at a table's or the counter's point. Heights don't count.
inline bool IsNearPoint(const ICharacter& character, const Vector3& point) {
    const float reach = character.StopDistance() + 0.1f;
    return Vector3Extensions::GetSqrDistanceXZ(character.MyPosition(), point) <= reach * reach;
}

} // namespace fenceline
