#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"

#include <span>

namespace fenceline {

class IFortification;
class IMainTarget;
class IStoreInfo;
class Transform;
class WarriorGatheringPoint;

/// A survivor as the battle sees it.
class ISurvivor : public virtual ITarget {
public:
    /// Takes a waiting spot and starts the brain. The spots are shared by all survivors and must stay where they are.
    virtual void PostInit(IStoreInfo& store, Transform& characterLeftPoint, IMainTarget& mainTarget,
                          IFortification& myFortification, std::span<WarriorGatheringPoint> gatheringPoints) = 0;
    virtual void ResetAllProducts() = 0;
    virtual void SendToAttackEvilSource() = 0;
    virtual void Reclaim() = 0;

    /// With true when it died, and false when it walked off.
    Event<ISurvivor&, bool> OnLeftBattleFieldEvent;
    Event<ISurvivor&> TurnedOnZombieEvent;
};

} // namespace fenceline
