#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

/// What moves behind the loading screen's bar.
class LoadingScreenAnimationsBase : public Component {
public:
    /// Runs until it is stopped or cancelled.
    virtual Task<> StartAnimationAsync(CancellationToken token) = 0;
    virtual void Stop() = 0;
};

} // namespace fenceline
