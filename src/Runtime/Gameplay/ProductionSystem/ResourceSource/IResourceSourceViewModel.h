#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeZoneViewModel.h"

namespace fenceline {

/// A mine as its widgets and the tutorial see it.
class IResourceSourceViewModel : public virtual IUpgradeZoneViewModel {
public:
    virtual MineralResourceType ResourceType() const = 0;

    Event<IResourceSourceViewModel&> ChangeStateEvent;
    Event<IResourceSourceViewModel&> LevelUpModelEvent;
    Event<IResourceSourceViewModel&> PurchaseMineEvent;
};

} // namespace fenceline
