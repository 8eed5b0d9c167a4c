/*
 * Builds the ready-made transform tweens from a property, which is a getter and setter pair, and a
 * curve from start value and progress to a new value. Drive joins the two: it reads the start when
 * the tween begins and sets the curve's result on each later update. The public functions pick the
 * property, world or local, and one of the curve builders. Hops and swings shape their own timing,
 * so they replace the default ease with a linear one.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Scene/SceneObject.h"

namespace fenceline::Tweens {
namespace {

/// One property of a transform.
template <class T>
struct Property {
    T (Transform::*get)() const;
    void (Transform::*set)(const T&);
};

constexpr Property<Vector3> POSITION{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vector3> LOCAL_POSITION{&Transform::LocalPosition, &Transform::SetLocalPosition};
// SetLocalScale is overloaded; the member pointer's type selects the version that takes a vector.
constexpr Property<Vector3> LOCAL_SCALE{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Quaternion> ROTATION{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quaternion> LOCAL_ROTATION{&Transform::LocalRotation, &Transform::SetLocalRotation};

/// `curve` answers the property's value from its start value and the progress.
template <class T, class Curve>
Tween Drive(Transform& target, Property<T> property, float duration, Curve curve) {
    // The outer function runs once, when the tween begins, and returns the one that runs on
    // updates. The target is held by reference, which relies on its object being the tween's
    // owner, so that the tween ends with it.
    return Tween{target.Object(), duration, [=, &target]() -> Tween::Apply {
                     const T from = (target.*property.get)();
                     return [=, &target](float t) { (target.*property.set)(curve(from, t)); };
                 }};
}

Tween Blend(Transform& target, Property<Vector3> property, const Vector3& to, float duration) {
    return Drive(target, property, duration, [to](const Vector3& from, float t) { return glm::mix(from, to, t); });
}

Tween BlendAxis(Transform& target, Property<Vector3> property, Axis axis, float to, float duration) {
    return Drive(target, property, duration, [=, &target](const Vector3& from, float t) {
        const int index = static_cast<int>(axis);
        // Reading the current value again each time leaves the other two axes alone, so tweens on
        // different axes of one target can run together.
        Vector3 value = (target.*property.get)();
        value[index] = glm::mix(from[index], to, t);
        return value;
    });
}

Tween Turn(Transform& target, Property<Quaternion> property, const Quaternion& to, float duration) {
    return Drive(target, property, duration, [to](const Quaternion& from, float t) { return Slerp(from, to, t); });
}

Tween Hop(Transform& target, Property<Vector3> property, const Vector3& to, float height, int jumps, float duration) {
    const auto arc = [=](const Vector3& from, float t) {
        // Each jump runs through phase 0 to 1, and 4 * phase * (1 - phase) peaks at 1 in the
        // middle. With 2 jumps, progress 0.25 gives phase 0.5 and the full height; at progress 1
        // the phase is 0 again, so the hop lands on its goal.
        const float phase = glm::fract(t * static_cast<float>(jumps));
        return glm::mix(from, to, t) + UP * (4 * height * phase * (1 - phase));
    };
    return Drive(target, property, duration, arc).SetEase(Ease::Linear);
}

/// Goes through the turning points of a swing, which are multiples of `offset` and start and end at none.
Tween Swing(Transform& target, Property<Vector3> property, const Vector3& offset, float duration, int vibrato,
            float backswing, bool fadeOut) {
    // Vibrato counts legs per second: 10 over half a second gives 5. At least two are needed, one
    // out and one back.
    const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const auto turningPoint = [=](int index) {
        if (index <= 0 || index >= legs)
            return 0.0f;
        // With 5 legs, fading and a backswing of 1, the turning points are 0, 1, -0.8, 0.6, -0.4
        // and 0.
        const float reach = fadeOut ? 1 - static_cast<float>(index - 1) / static_cast<float>(legs) : 1;
        return index % 2 == 1 ? reach : -reach * backswing;
    };
    const auto swing = [=](const Vector3& from, float t) {
        const float position = t * static_cast<float>(legs);
        // At progress 1 this equals the number of legs, where both turning points are zero, so the
        // swing ends exactly on its start value.
        const int leg = static_cast<int>(position);
        // Each leg slows down towards its turning point, while the linear ease of the whole tween
        // gives all legs the same time.
        const float along = Evaluate(Ease::OutQuad, position - static_cast<float>(leg));
        return from + offset * Lerp(turningPoint(leg), turningPoint(leg + 1), along);
    };
    return Drive(target, property, duration, swing).SetEase(Ease::Linear);
}

} // namespace

Tween Value(const Owner& target, float from, float to, float duration, std::function<void(float)> set) {
    // The getter answers a copy of the number passed in, so the start doesn't depend on what the
    // target holds when the tween begins.
    return To(target, [from] { return from; }, std::move(set), to, duration);
}

// The setter converts through the parent at each update, so the path stays fixed in the world even
// if the parent moves. The local variant is carried along with the parent.
Tween Move(Transform& target, const Vector3& to, float duration) { return Blend(target, POSITION, to, duration); }

Tween LocalMove(Transform& target, const Vector3& to, float duration) {
    return Blend(target, LOCAL_POSITION, to, duration);
}

Tween Move(Transform& target, Axis axis, float to, float duration) {
    return BlendAxis(target, POSITION, axis, to, duration);
}

Tween LocalMove(Transform& target, Axis axis, float to, float duration) {
    return BlendAxis(target, LOCAL_POSITION, axis, to, duration);
}

Tween Scale(Transform& target, const Vector3& to, float duration) { return Blend(target, LOCAL_SCALE, to, duration); }

Tween Scale(Transform& target, float to, float duration) { return Scale(target, Vector3{to}, duration); }

Tween Rotate(Transform& target, const Quaternion& to, float duration) { return Turn(target, ROTATION, to, duration); }

Tween LocalRotate(Transform& target, const Quaternion& to, float duration) {
    return Turn(target, LOCAL_ROTATION, to, duration);
}

Tween Jump(Transform& target, const Vector3& to, float height, int jumps, float duration) {
    return Hop(target, POSITION, to, height, jumps, duration);
}

Tween LocalJump(Transform& target, const Vector3& to, float height, int jumps, float duration) {
    return Hop(target, LOCAL_POSITION, to, height, jumps, duration);
}

Tween PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // An elasticity of 0 makes the backswing zero, so the scale returns to its start between
    // punches without passing it; 1 swings as far to the other side, apart from the fading.
    return Swing(target, LOCAL_SCALE, punch, duration, vibrato, Clamp01(elasticity), true);
}

Tween ShakePosition(Transform& target, const Vector3& strength, float duration, int vibrato, bool fadeOut) {
    // The full backswing takes the position to both sides of its start, along the line of the
    // strength vector. Without fading, the turning points keep their full reach until the last leg
    // returns to the start.
    return Swing(target, LOCAL_POSITION, strength, duration, vibrato, 1, fadeOut);
}

} // namespace fenceline::Tweens
