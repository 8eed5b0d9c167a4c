/*
 * Works out particles lazily, from the times of `Play`, `Stop` and the last drawing.
 * `LivingParticles` asks `Emit` for the births due since that drawing, `Emit` calls `Bear` for
 * each one, and the dead are then removed. `Bear` fixes a particle's whole flight at birth, so
 * nothing is stepped from frame to frame.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/ParticleEffect.h"
#include "Engine/Scene/SceneObject.h"

#include <stdexcept>

namespace fenceline {

ParticleSystem::ParticleSystem(Authored authored) : _authored(authored) {
    if (!_authored.effect)
        throw std::invalid_argument{"a particle system needs an effect"};
}

ParticleSystem::ParticleSystem(std::string_view effect, bool playsOnEnable)
    : ParticleSystem(Authored{&Assets::Get<ParticleEffect>(effect), playsOnEnable}) {}

void ParticleSystem::Play() {
    _start = Time::Now();
    _stop.reset();
    // `Emit` wants births later than this time, so a replay at the very moment of the last drawing
    // would otherwise lose its burst.
    _emittedUntil.reset();
}

void ParticleSystem::Stop() {
    // A second call keeps the first stop time, so no births are added after it.
    if (IsPlaying())
        _stop = Time::Now();
}

void ParticleSystem::Clear() {
    _start.reset();
    for (std::vector<Particle>& particles : _particles)
        particles.clear();
}

void ParticleSystem::SetEmissionRate(float rate) {
    // With a first emitter of 20 per second, a rate of 5 gives a scale of 0.25, and another
    // emitter of 40 then gives 10. Bursts are not scaled, and a first emitter without a rate
    // leaves the scale alone.
    if (!Effect().emitters.empty() && Effect().emitters.front().rate > 0)
        _rateScale = rate / Effect().emitters.front().rate;
}

const std::vector<std::vector<ParticleSystem::Particle>>& ParticleSystem::LivingParticles() const {
    if (!_start)
        return _particles;
    if (_particles.empty()) {
        _particles.resize(Effect().emitters.size());
        // The seed is the object's id, so the random sequence depends on the object and not on the
        // clock.
        _random = RandomGenerator{static_cast<std::uint64_t>(Object().Id())};
    }
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Emit(Effect().emitters[i], _particles[i]);
        // This comes after `Emit`, which allows for the longest life: a newborn that drew a
        // shorter one may be dead already.
        std::erase_if(_particles[i], [](const Particle& p) { return Time::Now() >= p.birth + p.life; });
    }
    _emittedUntil = Time::Now();
    _emittedAt = GetTransform().Position();
    return _particles;
}

void ParticleSystem::OnEnable() {
    Staged::OnEnable();
    if (_authored.playsOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Staged::OnDisable();
    Clear();
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, std::vector<Particle>& particles) const {
    // Due are the births since the last drawing, less those that would be dead by now.
    const double longDead = Time::Now() - emitter.life.max;
    // If the longest life is 2, the last drawing was at 3 and it is now 10, births up to 8 are
    // skipped.
    const double after = std::max(_emittedUntil.value_or(longDead), longDead);
    const double first = *_start + emitter.delay;
    double last = _stop.value_or(Time::Now());

    // The span excludes its start and includes its end, so successive drawings cannot repeat the
    // burst.
    if (first > after && first <= last)
        for (int i = 0; i < emitter.burst; ++i)
            Bear(emitter, first, particles);

    const double rate = emitter.rate * _rateScale;
    if (rate <= 0)
        return;
    if (emitter.duration)
        last = std::min(last, first + *emitter.duration);
    // Birth n falls at `first + n / rate`, whatever the frame rate. At 10 per second, with `after`
    // 0.25 past `first`, n starts at floor(2.5) + 1 = 3, born at 0.3. The maximum keeps n from
    // going below 0 when emission has yet to begin.
    for (double n = std::max(0.0, std::floor((after - first) * rate) + 1); first + n / rate <= last; ++n)
        Bear(emitter, first + n / rate, particles);
}

void ParticleSystem::Bear(const ParticleEmitter& emitter, double birth, std::vector<Particle>& particles) const {
    const auto draw = [this](Spread spread) { return _random.Range(spread.min, spread.max); };
    const auto either = [this] { return _random.Range(-0.5f, 0.5f); };

    // A particle leans the way that it lies from the middle of the emitter's disc, so a blast opens outwards.
    const Quaternion aim = LookRotation(emitter.direction, std::abs(emitter.direction.y) > 0 ? FORWARD : UP);
    const float bearing = _random.Range(0.0f, 2 * PI);
    const Vector2 outwards{std::cos(bearing), std::sin(bearing)};
    // The square root spreads births evenly over the disc's area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const float distance = _shapeRadius.value_or(emitter.radius) * std::sqrt(_random.Value());
    const float lean = draw(emitter.cone) * DEG_TO_RAD;
    // A lean of 0 flies straight along the aim, and one of 90 degrees straight outwards in the
    // disc.
    const Vector3 heading = aim * Vector3{outwards * std::sin(lean), std::cos(lean)};
    const Vector3 offset =
        emitter.at + aim * Vector3{outwards * distance, 0} + emitter.box * Vector3{either(), either(), either()};

    // Born between two drawings of a moving system, it starts between the two places.
    Vector3 source = GetTransform().Position();
    // The origin is then only the offset, relative to the system's position.
    if (emitter.follows)
        source = {};
    else if (_emittedUntil && Time::Now() - *_emittedUntil <= Time::LONGEST_FRAME && Time::Now() > *_emittedUntil)
        source =
            Lerp(_emittedAt, source, static_cast<float>((birth - *_emittedUntil) / (Time::Now() - *_emittedUntil)));

    const Quaternion rotation = GetTransform().Rotation();
    // The x scale stands for all three axes.
    const float scale = GetTransform().Scale().x;
    particles.push_back({.birth = birth,
                         .life = draw(emitter.life),
                         .origin = source + rotation * offset * scale,
                         .velocity = rotation * heading * (draw(emitter.speed) * scale),
                         .size = draw(emitter.size) * scale,
                         .angle = draw(emitter.angle),
                         .spin = draw(emitter.spin),
                         .pick = _random.Value()});
}

} // namespace fenceline
