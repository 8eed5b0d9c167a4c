#pragma once

#include "Runtime/Services/LoadingOperations/View/LoadingScreenAnimationsBase.h"

namespace fenceline {

class Image;

/// Slides the tiled pattern behind the loading screen.
class BGScroller final : public LoadingScreenAnimationsBase {
public:
    struct Authored {
        Image* bg = nullptr;
        Vector2 speed; ///< In tiles; each frame moves the pattern by this much times the physics step.
    };

    explicit BGScroller(Authored authored) : _authored(authored) {}

    Task<> StartAnimationAsync(CancellationToken token) override;
    void Stop() override { _isRunning = false; }

private:
    Authored _authored;
    bool _isRunning = false;
};

} // namespace fenceline
