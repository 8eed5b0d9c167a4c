#pragma once

#include <optional>
#include <vector>

namespace fenceline {

/// The shop as the save sees it: the IDs of the items not yet bought.
class IUpgradeDataWorker {
public:
    virtual ~IUpgradeDataWorker() = default;

    /// Saves ask for its data only while this is true.
    virtual bool IsActive() const = 0;
    virtual const std::vector<int>& GetData() const = 0;
    /// Without a list, everything is for sale.
    virtual void SetData(const std::optional<std::vector<int>>& availableItems) = 0;
};

/// The current location's shop record.
class IUpgradeDataService {
public:
    virtual ~IUpgradeDataService() = default;

    /// The worker gets its `SetData` call before this returns.
    virtual void RegisterDataWorker(IUpgradeDataWorker& worker) = 0;
    virtual void SetDataToDefault() = 0;
};

} // namespace fenceline
