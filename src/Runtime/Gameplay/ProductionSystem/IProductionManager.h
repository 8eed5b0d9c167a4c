#pragma once

namespace fenceline {

class IProductionManager {
public:
    virtual ~IProductionManager() = default;

    /// At the end of the battle. The save goes on counting them.
    virtual void ReclaimAllMiners() = 0;
};

} // namespace fenceline
