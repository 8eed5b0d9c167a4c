#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"

namespace fenceline {

class IMiner;
class IProductionConveyer;
class IResourceSource;
class IResourceSourceViewModel;

/// The location's production as machines, miners, the store, the quests and the tutorial see it.
class IProductionManagerInfo {
public:
    virtual ~IProductionManagerInfo() = default;

    virtual std::vector<IMiner*> AllMiners() const = 0;
    virtual const std::vector<IResourceSource*>& AllMines() const = 0;
    virtual const std::vector<IResourceSourceViewModel*>& AllMineViewModels() const = 0;
    virtual const std::vector<IProductionConveyer*>& AllConveyers() const = 0;
    /// Of the first mine of that resource; false when the location has none.
    virtual bool IsMineOpened(MineralResourceType type) const = 0;

    /// A mine rose a level, which it also does when it is bought.
    Event<IProductionManagerInfo&, MineralResourceType> UpgradeProductionProcessEvent;
    /// A mine was bought.
    Event<IProductionManagerInfo&, MineralResourceType> ResourceSourceOpenEvent;
};

} // namespace fenceline
