#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"

namespace fenceline {

/// A production machine as its widget sees it.
class IProductionMachineViewModel {
public:
    virtual ~IProductionMachineViewModel() = default;

    virtual Vector3 WidgetPoint() const = 0;
    /// What a running machine has none of; before that, what has no open mine.
    virtual std::vector<MineralResourceType> RequiredResourceSourceForStart() const = 0;
    /// Queued crafts, the one in progress included.
    virtual int ProcessedResourceAmount() const = 0;
    virtual float CurrentProductProgress() const = 0;
    virtual bool IsWorking() const = 0;
    virtual bool IsProductionLineComplete() const = 0;
    virtual bool IsStarted() const = 0;

    /// Every frame while the machine runs.
    Event<IProductionMachineViewModel&> OnStateUpdateEvent;
    Event<IProductionMachineViewModel&> OnChangeRequiredResourceSourceEvent;
};

} // namespace fenceline
