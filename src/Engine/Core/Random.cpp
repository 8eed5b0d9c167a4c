/*
 * Derives every kind of random value from one 64-bit state that NextBits advances, so an extra
 * draw anywhere shifts all later results.
 */
#include "Engine/Core/Random.h"

#include <bit>

namespace fenceline {

RandomGenerator::RandomGenerator(std::uint64_t seed) : _state(seed * 0x9e3779b97f4a7c15u) { NextBits(); }

std::uint32_t RandomGenerator::NextBits() {
    _state = _state * 6364136223846793005u + 1442695040888963407u;
    const auto mixed = static_cast<std::uint32_t>(((_state >> 18) ^ _state) >> 27);
    return std::rotr(mixed, static_cast<int>(_state >> 59));
}

// The top 24 bits fit a float exactly, and the largest gives exactly 1.
float RandomGenerator::Value() { return static_cast<float>(NextBits() >> 8) / 0xffffff; }

float RandomGenerator::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Keeps the high half of the product: for a span of 6, a draw of 0x80000000 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((NextBits() * span) >> 32));
}

Vector3 RandomGenerator::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vector3 RandomGenerator::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // The cube root spreads points evenly through the volume; a plain factor would crowd the
    // centre.
    return direction * std::cbrt(Value());
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * PI);
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

RandomGenerator& Random() {
    static RandomGenerator generator;
    return generator;
}

} // namespace fenceline
