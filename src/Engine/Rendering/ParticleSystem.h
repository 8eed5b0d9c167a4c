#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Stage.h"

#include <optional>
#include <string_view>

namespace fenceline {

struct ParticleEffect;
struct ParticleEmitter;

/// Plays an effect at its object, in game time. Playing only notes the time: particles are born when the system is
/// drawn, and fly by formula, so a run that draws nothing pays nothing. Switching the object off clears them.
class ParticleSystem final : public Staged<ParticleSystem, &Stage::particles> {
public:
    struct Authored {
        const ParticleEffect* effect = nullptr;
        bool playsOnEnable = false;
    };

    /// All that is fixed at a particle's birth.
    struct Particle {
        double birth;
        float life;
        Vector3 origin; ///< In the world, or from the system's position if its emitter follows.
        Vector3 velocity;
        float size;
        float angle;
        float spin;
        float pick; ///< From 0 to 1.
    };

    explicit ParticleSystem(Authored authored);
    /// With the effect of that name.
    explicit ParticleSystem(std::string_view effect, bool playsOnEnable = false);

    const ParticleEffect& Effect() const { return *_authored.effect; }

    /// Starts the effect from its beginning. Particles already in the air fly on.
    void Play();
    /// Emits no more. Particles already in the air fly on.
    void Stop();
    /// Stops, and removes the particles.
    void Clear();
    /// Between `Play` and `Stop`.
    bool IsPlaying() const { return _start && !_stop; }

    /// Replaces the radius of every emitter.
    void SetShapeRadius(float radius) { _shapeRadius = radius; }
    /// Replaces the particles per second of the first emitter; the others keep their proportion to it.
    void SetEmissionRate(float rate);

    /// For drawing: the living particles of each emitter, oldest first.
    const std::vector<std::vector<Particle>>& LivingParticles() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Emit(const ParticleEmitter& emitter, std::vector<Particle>& particles) const;
    void Bear(const ParticleEmitter& emitter, double birth, std::vector<Particle>& particles) const;

    Authored _authored;
    std::optional<double> _start;
    std::optional<double> _stop;
    std::optional<float> _shapeRadius;
    float _rateScale = 1;

    mutable std::vector<std::vector<Particle>> _particles;
    mutable std::optional<double> _emittedUntil; ///< Empty until this run is first drawn.
    mutable Vector3 _emittedAt;
    mutable RandomGenerator _random;
};

} // namespace fenceline
