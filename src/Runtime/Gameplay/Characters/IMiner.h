#pragma once

#include "Runtime/Gameplay/Characters/ICharacter.h"

namespace fenceline {

enum class MineralResourceType;

/// A miner as a mine sees it.
class IMiner : public virtual ICharacter {
public:
    /// Puts one mined unit into its hand.
    virtual void AddResource(MineralResourceType resource) = 0;
    virtual float CalculateTimeWithBoosters(float baseTime) const = 0;
};

} // namespace fenceline
