/*
 * Slides the image's texture offset once a frame, and checks after each wait whether `Stop` was
 * called or the object destroyed.
 */
#include "Runtime/Gameplay/UI/Elements/BGScroller.h"

#include "Engine/Core/Waits.h"
#include "Engine/UI/Image.h"

namespace fenceline {

Task<> BGScroller::StartAnimationAsync(CancellationToken token) {
    _isRunning = true;
    while (_isRunning && !IsDestroyed()) {
        _authored.bg->SetTextureOffset(_authored.bg->TextureOffset() + _authored.speed * Time::PHYSICS_STEP);
        co_await NextFrame(token);
    }
}

} // namespace fenceline
