#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace fenceline {

/// A smooth line through keys that never overshoots them. Time runs from 0 to 1.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        Vector3 value;
        Vector3 slope;
    };

    /// There is at least one key, and they are in order. A loop is closed for you.
    AnimationCurve(std::vector<Key> keys, bool isLoop);

    Vector3 At(float time) const;

private:
    std::vector<Key> _keys;
};

/// A movement of joints, relative to the model's rest pose.
struct AnimationClip {
    enum class Property { Rotation, Position, Scale };

    struct Track {
        int joint; ///< An index into the controller's `jointNames`.
        Property property;
        AnimationCurve curve;
    };

    std::string name;
    float length = 1; ///< Seconds.
    bool isLoop = false;
    std::vector<Track> tracks;
};

} // namespace fenceline
