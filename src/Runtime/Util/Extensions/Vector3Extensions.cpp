/*
 * Turns directions into yaw rotations and scatters them at random.
 */
#include "Runtime/Util/Extensions/Vector3Extensions.h"

#include "Engine/Core/Random.h"

namespace fenceline::Vector3Extensions {

Quaternion DirToQuaternion(const Vector3& dir) {
    const Vector3 unit = Normalized(dir);
    // With x as the first argument, +z is 0 degrees and +x is 90.
    return AngleAxis(std::atan2(unit.x, unit.z) * RAD_TO_DEG, UP);
}

Vector3 AddDirectionSpread(const Vector3& dir, const Vector3& spread) {
    Vector3 moved = dir;
    for (int axis = 0; axis < 3; ++axis)
        moved[axis] += Random().Range(-spread[axis], spread[axis]);
    // The offsets change the length, so it is brought back to 1.
    return Normalized(moved);
}

} // namespace fenceline::Vector3Extensions
