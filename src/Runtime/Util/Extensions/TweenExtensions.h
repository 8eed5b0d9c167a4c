#pragma once

#include "Engine/Tween/Tweens.h"

namespace fenceline::TweenExtensions {

// These two are made paused and kept alive: the owner calls `Restart` for each hit.
Tween ShakeItemTween(Transform& root);
Tween PunchItemTween(Transform& root);

/// Activates the object and grows it from nothing.
Tween Show(Transform& transform);
/// Shrinks the object to nothing, then runs `callback` or, without one, deactivates it.
Tween Hide(Transform& transform, Tween::Callback callback = {});

/// An endless pulse; `duration` is there and back.
Tween ButtonScalingYoyo(Transform& transform, float scale, float duration, bool notKill);

/// Jumps to the end of a tween that is still alive, and kills it.
void KillActive(const Tween& tween);

} // namespace fenceline::TweenExtensions
