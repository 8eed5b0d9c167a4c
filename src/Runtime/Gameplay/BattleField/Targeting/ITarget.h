#pragma once

#include "Runtime/Gameplay/BattleField/Targeting/IHunter.h"

namespace fenceline {

class Transform;

/// A fighter that can be aimed at.
class ITarget : public virtual IHunter {
public:
    virtual Transform& MyTransform() const = 0;
    virtual Vector3 Velocity() const = 0;
    virtual float BodyRadius() const = 0;
};

} // namespace fenceline
