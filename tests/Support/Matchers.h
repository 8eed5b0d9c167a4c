#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace fenceline {

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

/// So that a failure, and the list of tests, names the member rather than showing its bytes.
template <DescribedEnum E>
void PrintTo(const E& value, std::ostream* out) {
    *out << EnumNameOrNumber(value);
}

} // namespace fenceline

namespace glm {

inline void PrintTo(const vec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
inline void PrintTo(const ivec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
inline void PrintTo(const vec3& v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }

} // namespace glm
