#pragma once

#include "Runtime/Data/Configs/LevelConfig.h"

namespace fenceline {

class IConfigService {
public:
    virtual ~IConfigService() = default;

    /// Follows the current location index from call to call.
    virtual const MapCollections& GetCurrentMapConfig() const = 0;
};

} // namespace fenceline
