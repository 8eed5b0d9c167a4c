/*
 * Rebuilds particles and trails as quads in clip space, anew each frame. A particle's place, speed
 * and turn are worked out from its launch and its age, so only the sheet, painted once on
 * construction, is kept for the next frame. Begin has to empty the batches before the first Add,
 * as both Adds append to them. Trails go to the air batch and take their pictures from the same
 * sheet as the particles.
 */
#include "Engine/Rendering/Pipeline/ParticleBatcher.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Pipeline/ParticleSprites.h"
#include "Engine/Rendering/TrailRenderer.h"

namespace fenceline {
namespace {

constexpr float GROUND_LIFT = 0.2f; ///< Brings what lies on the ground in front of pads and floors.

/// A curve of evenly spaced values, read from 0 to 1.
template <class T, class Read = std::identity>
auto Along(const std::vector<T>& curve, float t, Read read = {}) {
    // Three values read at 0.75 give place 1.5, halfway between the second and the third. At 1
    // both indices are the last, so nothing is read past the end. The curve must hold at least one
    // value, or the size minus one wraps round.
    const float place = t * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, curve.size() - 1);
    return Lerp(std::invoke(read, curve[before]), std::invoke(read, curve[after]), glm::fract(place));
}

/// With alpha premultiplied, a colour that covers nothing adds its light.
Pixel Blended(const Color& color, float glow) {
    return ToPixel(Vector4{color.r, color.g, color.b, 1 - glow} * color.a);
}

Pixel ColorAt(const ParticleEmitter& emitter, const ParticleSystem::Particle& particle, float progress) {
    // The 0.999 keeps a pick of 1 inside the list: with three colours it gives 2.997, so index 2.
    const auto picked = static_cast<std::size_t>(particle.pick * 0.999f * static_cast<float>(emitter.colors.size()));
    Color color = emitter.picksColor ? emitter.colors[picked].color : Along(emitter.colors, progress, &Paint::color);
    color.a *= Along(emitter.fade, progress);
    return Blended(color, emitter.glow);
}

struct Flight {
    Vector3 position;
    Vector3 velocity;
    float airTime;
};

/// Drag slows only the launch; gravity and drift act in full.
Flight FlightAt(const ParticleEmitter& emitter, const Vector3& origin, const Vector3& launch, float age) {
    // The way coasted is the integral of the decaying launch speed. Without drag the formula would
    // divide zero by zero, so its limit, the age itself, takes its place.
    const float slowing = std::exp(-emitter.drag * age);
    const float coasted = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
    const Vector3 fall = UP * (-emitter.gravity * age);
    return {origin + launch * coasted + (emitter.drift + fall * 0.5f) * age, launch * slowing + emitter.drift + fall,
            age};
}

/// The same, but what has come down lies where it landed.
Flight FlightToGround(const ParticleEmitter& emitter, const Vector3& origin, const Vector3& launch, float age) {
    Flight flight = FlightAt(emitter, origin, launch, age);
    // Only what is below the ground and falling has landed; what rises from beneath it flies on.
    if (emitter.gravity <= 0 || flight.position.y >= 0 || flight.velocity.y >= 0)
        return flight;
    // Halves the span between a moment aloft and one past the landing until it is no longer than
    // 0.002; an age of 1 takes nine rounds. The air time that is kept is that of the landing,
    // which also stops the spin in TopOf.
    for (float aloft = 0; flight.airTime - aloft > 0.002f;) {
        const Flight halfway = FlightAt(emitter, origin, launch, (aloft + flight.airTime) / 2);
        if (halfway.position.y < 0 && halfway.velocity.y < 0)
            flight = halfway;
        else
            aloft = halfway.airTime;
    }
    flight.position.y = 0;
    return flight;
}

/// Which way the top of a particle's picture points, in the plane that it lies in.
Vector2 TopOf(const ParticleEmitter& emitter, const ParticleSystem::Particle& particle, const Flight& flight,
              const Viewpoint& view) {
    const Vector2 motion =
        Normalized(Vector2{glm::dot(flight.velocity, view.right), glm::dot(flight.velocity, view.up)});
    // What flies straight along the line of sight has no direction in the picture, and falls back
    // to its own angle.
    if (emitter.facing == ParticleFacing::Motion && motion != Vector2{})
        return motion;
    const float angle = (particle.angle + particle.spin * flight.airTime) * DEG_TO_RAD;
    return {std::sin(angle), std::cos(angle)};
}

} // namespace

ParticleBatcher::ParticleBatcher() : _sheet(DrawParticleSheet(), true) {}

void ParticleBatcher::Begin() {
    ground.Clear();
    air.Clear();
    screen.Clear();
}

void ParticleBatcher::Add(const ParticleSystem& system, const Viewpoint& view) {
    const ParticleEffect& effect = system.Effect();
    const auto& living = system.LivingParticles();
    for (std::size_t i = 0; i < living.size(); ++i) {
        // The two lists run in parallel: the particles at an index belong to the emitter at that
        // index.
        const ParticleEmitter& emitter = effect.emitters[i];
        const bool isOnGround = emitter.facing == ParticleFacing::Ground;
        const glm::mat2x3 plane = isOnGround ? glm::mat2x3{RIGHT, FORWARD} : glm::mat2x3{view.right, view.up};
        const Vector3 anchor = emitter.follows ? system.GetTransform().Position() : Vector3{};
        const Rect uv = SheetArea(emitter.sprite);
        TriangleBatch<TexturedVertex>& batch = effect.onScreen ? screen : isOnGround ? ground : air;

        for (const ParticleSystem::Particle& particle : living[i]) {
            const auto age = static_cast<float>(Time::Now() - particle.birth);
            const float progress = Clamp01(age / particle.life);
            Flight flight = (effect.onScreen ? FlightAt : FlightToGround)(emitter, anchor + particle.origin,
                                                                          particle.velocity, age);
            if (isOnGround)
                flight.position.y = 0;

            const float half = particle.size * Along(emitter.grow, progress) / 2;
            const Vector2 top = TopOf(emitter, particle, flight, view);
            // A w of 0 leaves out the translation, so these are offsets to add to the projected
            // middle. The stretch lengthens only the axis towards the top.
            const Vector3 up = view.toClip * Vector4{plane * top * (half * emitter.stretch), 0};
            const Vector3 right = view.toClip * Vector4{plane * Vector2{top.y, -top.x} * half, 0};
            // Brought forward by its own size, so that the ground and bodies don't slice it.
            Vector3 middle = view.ProjectNearer(flight.position, isOnGround ? GROUND_LIFT : GROUND_LIFT + half * 1.5f);
            if (effect.onScreen)
                middle.z = 0;

            const Pixel color = ColorAt(emitter, particle, progress);
            batch.AddQuad({middle - right + up, color, uv.min}, {middle + right + up, color, {uv.max.x, uv.min.y}},
                          {middle + right - up, color, uv.max}, {middle - right - up, color, {uv.min.x, uv.max.y}});
        }
    }
}

void ParticleBatcher::Add(const TrailRenderer& trail, const Viewpoint& view) {
    const TrailRenderer::Authored& look = trail.Settings();
    const std::vector<TrailRenderer::Point>& path = trail.Path();
    // A line across the middle of the disc gives the ribbon smooth edges.
    const Rect disc = SheetArea(ParticleSprite::Disc);
    std::array<TexturedVertex, 2> previous;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float age = Clamp01(static_cast<float>(Time::Now() - path[i].time) / look.time);
        // Runs from the earlier neighbour to the later one, which smooths the bends; the two ends
        // make do with one neighbour.
        const Vector3 heading = path[std::min(i + 1, path.size() - 1)].position - path[i == 0 ? 0 : i - 1].position;
        const Vector3 side = Normalized(glm::cross(heading, view.forward)) * (look.width * (1 - age) / 2);
        const Pixel color = Blended(Lerp(look.headColor, look.tailColor, age), 0);
        const std::array<TexturedVertex, 2> edge{
            {{view.Project(path[i].position - side), color, {disc.min.x, disc.Center().y}},
             {view.Project(path[i].position + side), color, {disc.max.x, disc.Center().y}}}};
        // The first point only sets the previous edge, so a path of one point draws nothing. The
        // new edge is given backwards to keep the corners going round.
        if (i > 0)
            air.AddQuad(previous[0], previous[1], edge[1], edge[0]);
        previous = edge;
    }
}

} // namespace fenceline
