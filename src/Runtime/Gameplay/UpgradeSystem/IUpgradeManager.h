#pragma once

#include "Engine/Core/Event.h"

#include <boost/describe/enum.hpp>

#include <vector>

namespace fenceline {

class IProductZoneModel;
class IResourceSourceViewModel;
class IUpgradeCharacterModel;

BOOST_DEFINE_ENUM_CLASS(UpgradeDataType, STORE, MINING, CHARACTER)

class IUpgradeManager {
public:
    virtual ~IUpgradeManager() = default;

    /// After the location and the HUD have been set up. It brings up the panel.
    virtual void Init() = 0;
    virtual void Clear() = 0;
};

/// What the tabbed upgrade panel lists.
class IUpgradeManagerViewModel {
public:
    virtual ~IUpgradeManagerViewModel() = default;

    /// Bought, and with a table at work.
    virtual std::vector<IProductZoneModel*> AvailableProductZones() const = 0;
    virtual std::vector<IResourceSourceViewModel*> AvailableResourceSources() const = 0;
    virtual IUpgradeCharacterModel& CharacterModel() const = 0;

    /// Names the list that has changed.
    Event<IUpgradeManagerViewModel&, UpgradeDataType> UpdateStateEvent;
};

} // namespace fenceline
