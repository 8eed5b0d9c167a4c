#pragma once

#include "Engine/Core/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace fenceline {

class ILoadingOperation {
public:
    /// Takes a value from 0 to 1.
    using ProgressCallback = std::function<void(float)>;

    virtual ~ILoadingOperation() = default;
    virtual Task<> Load(ProgressCallback onProgress) = 0;
};

using LoadingQueue = std::vector<std::unique_ptr<ILoadingOperation>>;

class ILoadingScreenProvider {
public:
    virtual ~ILoadingScreenProvider() = default;
    /// Runs the operations one after another behind the loading screen.
    virtual void Load(LoadingQueue operations) = 0;
};

} // namespace fenceline
