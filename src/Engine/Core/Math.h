#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed with y up and the ground at y = 0. Angles are degrees unless a name says otherwise.
// A vector starts as zero and a rotation as the identity.
namespace fenceline {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 57.29578f;

inline const Vector3 RIGHT{1, 0, 0};
inline const Vector3 UP{0, 1, 0};
inline const Vector3 FORWARD{0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Goes on past the ends when `t` is outside 0..1.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, held in 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal within one millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Halves go to the even neighbour, values beyond `int` saturate and NaN gives 0.
int RoundToInt(double value);

float LinearToGamma(float linear);

inline float SqrLength(const Vector2& v) { return glm::dot(v, v); }
inline float SqrLength(const Vector3& v) { return glm::dot(v, v); }

/// The unit vector, or zero for a length of 0.00001 or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>{};
}

Vector3 ClampLength(const Vector3& v, float maxLength);

float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxStep);

/// One step of a critically damped spring that never overshoots. `velocity` is its state between steps.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime);

Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Rolls about z, then pitches about x, then yaws about y.
Quaternion FromEuler(const Vector3& degrees);
Vector3 ToEuler(const Quaternion& rotation);

/// Turns +z onto `forward`; the identity for a zero direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = UP);

float AngleBetween(const Vector3& a, const Vector3& b);
float AngleBetween(const Quaternion& a, const Quaternion& b);

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

} // namespace fenceline
