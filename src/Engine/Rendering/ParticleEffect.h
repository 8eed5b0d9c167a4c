#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Palette.h"

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(ParticleSprite, Glow, Disc, Puff, Flame, Spark, Star, Burst, Ring, Shard, Chunk, Plank, Splat,
                        Coin, Skull, Snore)

/// Which way a particle's picture lies.
BOOST_DEFINE_ENUM_CLASS(ParticleFacing, Camera, Motion, Ground)

/// Each particle draws its own value between the ends. In a file: [min, max], or one number.
struct Spread {
    float min = 0;
    float max = 0;
};
void ReadJson(const JsonNode& node, Spread& spread);

/// One kind of particle in an effect; docs/content.md explains the fields.
struct ParticleEmitter {
    ParticleSprite sprite = ParticleSprite::Disc;
    ParticleFacing facing = ParticleFacing::Camera;
    int burst = 0;
    float rate = 0;
    float delay = 0;
    std::optional<float> duration;
    Spread life{1, 1};

    Vector3 at;
    float radius = 0;
    Vector3 box;
    Vector3 direction{0, 1, 0};
    Spread cone;
    Spread speed;
    Vector3 drift;
    float gravity = 0;
    float drag = 0;
    bool follows = false;

    Spread size{1, 1};
    std::vector<float> grow{1};
    float stretch = 1;
    Spread angle{0, 360};
    Spread spin;
    std::vector<Paint> colors{Paint{}};
    bool picksColor = false;
    std::vector<float> fade{1};
    float glow = 0;

    void Check(const JsonNode& node) const;
};
BOOST_DESCRIBE_STRUCT(ParticleEmitter, (),
                      (sprite, facing, burst, rate, delay, duration, life, at, radius, box, direction, cone, speed,
                       drift, gravity, drag, follows, size, grow, stretch, angle, spin, colors, picksColor, fade, glow))

struct ParticleEffect {
    static constexpr std::string_view FOLDER = "effects";

    /// Plays over the interface, where its object's position and all its lengths are in canvas units.
    bool onScreen = false;
    std::vector<ParticleEmitter> emitters; ///< Later ones are drawn over earlier ones.

    /// Seconds until the last particle has gone; empty for an effect that goes on until it is stopped.
    std::optional<float> Duration() const;
};
BOOST_DESCRIBE_STRUCT(ParticleEffect, (), (onScreen, emitters))

} // namespace fenceline
