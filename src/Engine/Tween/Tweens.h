#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"

// The kinds of tween. One that moves a transform ends when its object is destroyed.
namespace fenceline::Tweens {

/// Takes anything that blends, from `get()` to `to`, handing each value to `set`.
template <class T, class Get, class Set>
Tween To(const Owner& target, Get get, Set set, T to, float duration) {
    return Tween{target, duration, [=]() -> Tween::Apply {
                     const T from = get();
                     return [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
                 }};
}

Tween Value(const Owner& target, float from, float to, float duration, std::function<void(float)> set);

/// For anything with `Alpha` and `SetAlpha`.
template <class Fadable>
Tween Fade(Fadable& target, float alpha, float duration) {
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, alpha, duration);
}

enum class Axis { X, Y, Z };

Tween Move(Transform& target, const Vector3& to, float duration);
Tween LocalMove(Transform& target, const Vector3& to, float duration);
/// These two leave the other coordinates to whoever else moves the target.
Tween Move(Transform& target, Axis axis, float to, float duration);
Tween LocalMove(Transform& target, Axis axis, float to, float duration);

Tween Scale(Transform& target, const Vector3& to, float duration);
Tween Scale(Transform& target, float to, float duration);

/// The short way round.
Tween Rotate(Transform& target, const Quaternion& to, float duration);
Tween LocalRotate(Transform& target, const Quaternion& to, float duration);

/// Hops to `to` in parabolas `height` above the straight line. Linear by default.
Tween Jump(Transform& target, const Vector3& to, float height, int jumps, float duration);
Tween LocalJump(Transform& target, const Vector3& to, float height, int jumps, float duration);

/// Adds `punch` to the scale and springs back, swinging about `vibrato` times a second. `elasticity` is how far the
/// swings go to the other side, from 0 to 1.
Tween PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);

/// Swings the local position to either side by `strength`, about `vibrato` times a second, and ends where it began.
Tween ShakePosition(Transform& target, const Vector3& strength, float duration, int vibrato = 10, bool fadeOut = true);

} // namespace fenceline::Tweens
