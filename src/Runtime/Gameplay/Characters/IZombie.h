#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"

namespace fenceline {

class IMainTarget;
class IMapController;
enum class EvilUnitSubtype;

/// A zombie as the battle sees it.
class IZombie : public virtual ITarget {
public:
    virtual EvilUnitSubtype Subtype() const = 0;
    /// Coins in the first wave.
    virtual int KillReward() const = 0;
    virtual float KillRewardGrowthRatio() const = 0;
    virtual float LootDropChance() const = 0;

    /// Gives it the hit points of its wave, counted from 1, and starts the brain. Until then nothing can hurt it.
    virtual void PostInit(IMapController& map, IMainTarget& mainTarget, int curWaveNum,
                          float enemyDamageMultiplier) = 0;
    virtual void Reclaim() = 0;
    /// Falls apart at once.
    virtual void AutoKill() = 0;
    /// Walks on through the base and out of sight.
    virtual void MoveForwardOutOfZone() = 0;

    /// Once, as its death begins. It returns to its pool by itself afterwards.
    Event<IZombie&> DieEvent;
};

} // namespace fenceline
