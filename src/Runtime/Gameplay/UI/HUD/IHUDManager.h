#pragma once

#include "Engine/Core/Task.h"

namespace fenceline {

class Canvas;

/// The root of the game scene's interface. A fade "down" covers the screen and a fade "up" uncovers it.
class IHUDManager {
public:
    virtual ~IHUDManager() = default;

    virtual Canvas& RootCanvas() const = 0;
    virtual void Init() = 0;
    virtual void Clear() = 0;

    virtual Task<> ScreenFadeDown() = 0;
    virtual Task<> ScreenFadeUp(CancellationToken token) = 0;
    virtual void ScreenFadeDownImmediately() = 0;
    virtual void ScreenFadeUpImmediately() = 0;

    /// Plays the location's title card.
    virtual Task<> ShowLevelInfoAsync() = 0;
};

} // namespace fenceline
