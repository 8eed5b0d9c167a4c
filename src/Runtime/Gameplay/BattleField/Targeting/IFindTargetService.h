#pragma once

#include "Runtime/Gameplay/Characters/UnitType.h"

namespace fenceline {

class IHunter;
class ITarget;

/// Pairs the fighters of both sides with targets. Distance is depth alone, along z.
class IFindTargetService {
public:
    virtual ~IFindTargetService() = default;

    /// Frees the hunter's target for the others of its side.
    virtual void ResetTarget(IHunter& hunter) = 0;
    /// The nearest live target on the battlefield that no comrade holds; failing that, the nearest of all.
    virtual ITarget* TryFindNextTarget(IHunter& hunter, UnitType findTargetType) = 0;
    /// The same, but a free target is preferred only within the radius. The answer may well lie beyond it.
    virtual ITarget* TryFindNextTargetByDetectRadius(IHunter& hunter, UnitType findTargetType, float detectRadius) = 0;
};

} // namespace fenceline
