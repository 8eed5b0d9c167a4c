/*
 * Turns timed keys into a smooth curve. The constructor closes a loop where needed and works out
 * the slopes once; `At` then finds the two keys around a time and joins them by a cubic that meets
 * both values and both slopes. The ends of a curve that does not loop keep slope zero, so it eases
 * in and out.
 */
#include "Engine/Animation/AnimationClip.h"

namespace fenceline {
namespace {

/// Flat at a peak or on a plateau, and elsewhere never so steep as to overshoot.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Vector3 Gradient(const AnimationCurve::Key& from, const AnimationCurve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

Vector3 SlopeBetween(const Vector3& before, const Vector3& after) {
    return {SlopeBetween(before.x, after.x), SlopeBetween(before.y, after.y), SlopeBetween(before.z, after.z)};
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys, bool isLoop) : _keys(std::move(keys)) {
    if (_keys.size() < 2)
        return;
    // Keys at 0.25 and 0.75 become -0.25, 0.25, 0.75 and 1.25, so the seam lies between two keys
    // like any other stretch. A first key at 0 needs none before it.
    if (isLoop && _keys.back().time - _keys.front().time < 1) {
        const Key first = _keys.front();
        const Key last = _keys.back();
        _keys.push_back({first.time + 1, first.value});
        if (first.time > 0)
            _keys.insert(_keys.begin(), {last.time - 1, last.value});
    }
    const std::size_t last = _keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        _keys[i].slope = SlopeBetween(Gradient(_keys[i - 1], _keys[i]), Gradient(_keys[i], _keys[i + 1]));
    // The first and last keys are the same moment of the loop here, so both take the slope
    // measured across the seam.
    if (isLoop && _keys.front().time == 0)
        _keys[0].slope = _keys[last].slope =
            SlopeBetween(Gradient(_keys[last - 1], _keys[last]), Gradient(_keys[0], _keys[1]));
}

Vector3 AnimationCurve::At(float time) const {
    const auto after = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
    if (after == _keys.begin())
        return after->value;
    const Key& before = *(after - 1);
    if (after == _keys.end())
        return before.value;

    const float span = after->time - before.time;
    const float t = (time - before.time) / span;
    const float rest = 1 - t;
    return LerpUnclamped(before.value, after->value, t * t * (3 - 2 * t)) +
           (before.slope * rest - after->slope * t) * (t * rest * span);
}

} // namespace fenceline
