/*
 * Validates emitters as they are read from JSON and works out how long a whole effect lasts.
 */
#include "Engine/Rendering/ParticleEffect.h"

namespace fenceline {

void ReadJson(const JsonNode& node, Spread& spread) {
    const auto ends = Read<Vector2>(node);
    if (ends.x > ends.y)
        node.Fail("the lower end comes first");
    spread = {ends.x, ends.y};
}

void ParticleEmitter::Check(const JsonNode& node) const {
    Require(burst >= 0 && burst <= 1000, node, "burst", "must be from 0 to 1000");
    Require(rate >= 0 && rate <= 1000, node, "rate", "must be from 0 to 1000");
    Require(burst > 0 || rate > 0, node, "burst", "an emitter needs a burst or a rate");
    // `ReadJson` has put the ends in order, so one test at each end bounds the whole spread.
    Require(life.min > 0 && life.max <= 60, node, "life", "must be above 0 and at most 60");
    Require(delay >= 0, node, "delay", "must not be negative");
    Require(drag >= 0, node, "drag", "must not be negative");
    Require(!grow.empty(), node, "grow", "must not be empty");
    Require(!colors.empty(), node, "colors", "must not be empty");
    Require(!fade.empty(), node, "fade", "must not be empty");
}

std::optional<float> ParticleEffect::Duration() const {
    float longest = 0;
    for (const ParticleEmitter& emitter : emitters) {
        // A steady rate without a duration never runs dry, so the whole effect has no end.
        if (emitter.rate > 0 && !emitter.duration)
            return std::nullopt;
        // The last possible birth plus the longest life: delay 0.5, duration 2 and life up to 1.5
        // give 4 seconds.
        longest = std::max(longest, emitter.delay + emitter.duration.value_or(0) + emitter.life.max);
    }
    return longest;
}

} // namespace fenceline
