#pragma once

#include "Engine/Core/Geometry.h"

#include <vector>

namespace fenceline {

class IAttackPoint;
struct BattleFieldNavigationSettings;

/// The root of a location: it sets up and tears down its systems, and answers its areas.
class IMapController {
public:
    virtual ~IMapController() = default;

    virtual const std::vector<IAttackPoint*>& AttackPoints() const = 0;
    virtual const BattleFieldNavigationSettings& NavigationAreaSettings() const = 0;
    /// The centre of the attack area.
    virtual Vector3 BattleFieldCenter() const = 0;

    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual void DestroyWorld() = 0;

    /// The box that limits the camera, which is the same wherever its target is.
    virtual Bounds GetBounds(const Vector3& targetPos) const = 0;
};

} // namespace fenceline
