#pragma once

#include "Runtime/Gameplay/ProductionSystem/Resources/ResourceAmount.h"

namespace fenceline {

class IProductionConveyer;

/// One recipe's worth of resources that a machine wants. One miner sees it through.
class ResourceOrder {
public:
    ResourceOrder(IProductionConveyer& conveyer, ResourceAmounts recipe)
        : _conveyer(&conveyer), _resourceList(std::move(recipe)) {}

    IProductionConveyer& Conveyer() const { return *_conveyer; }
    /// What is still to be delivered.
    const ResourceAmounts& ResourceList() const { return _resourceList; }
    bool IsCompleted() const { return _resourceList.empty(); }

    /// Strikes one unit off, if the order still needs it.
    void DeliveryResource(MineralResourceType resourceKey);

private:
    IProductionConveyer* _conveyer;
    ResourceAmounts _resourceList;
};

} // namespace fenceline
