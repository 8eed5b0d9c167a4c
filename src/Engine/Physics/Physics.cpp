/*
 * Answers ray, sphere and overlap queries in two stages: a box around the queried region picks
 * candidates from the physics world's layer lists, then an exact test on each one's volume
 * decides. A ray is treated as a sphere of radius 0, so that all casts share one sweep. Nothing is
 * kept between queries, and results go to a vector or to the caller's buffer.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

namespace {

/// How far a sphere travels along the ray before it touches the volume. The gap to a convex shape closes ever more
/// slowly, so advancing by the gap over its present rate never overshoots, and converges in a few rounds.
std::optional<float> Sweep(const Ray& ray, float radius, float maxDistance, const Volume& volume) {
    constexpr float TOUCHING = 1e-3f;
    constexpr int MAX_ROUNDS = 32;

    float distance = 0;
    for (int round = 0; round < MAX_ROUNDS && distance <= maxDistance; ++round) {
        const Vector3 offset = volume.OffsetFromCore(ray.PointAt(distance));
        const float coreDistance = glm::length(offset);
        const float gap = coreDistance - volume.radius - radius;
        if (gap <= TOUCHING)
            return distance;
        // How much the gap shrinks per unit of travel: 1 when heading straight for the core, 0
        // when passing alongside. The gap is still open here, so `coreDistance` isn't zero.
        const float closingRate = -glm::dot(offset, ray.direction) / coreDistance;
        // Once the sphere stops nearing a convex shape it never nears it again, so this is a miss.
        if (closingRate <= 0)
            break;
        // Head on, with the core 5 away and a volume radius of 1, a ray advances by 4 and the next
        // round finds it touching.
        distance += gap / closingRate;
    }
    return std::nullopt;
}

template <class Visit>
void ForEachHit(const Ray& ray, float radius, float maxDistance, LayerMask mask, Visit visit) {
    // The box is centred halfway along the path: 10 units along x from the origin with radius 1
    // give centre (5, 0, 0) and extents (6, 1, 1).
    const Bounds path{ray.PointAt(maxDistance / 2), glm::abs(ray.direction) * (maxDistance / 2) + radius};
    PhysicsWorld::Current().ForEachNear(path, mask, [&](Collider& collider) {
        const std::optional<float> distance = Sweep(ray, radius, maxDistance, collider.GetVolume());
        // A distance of 0 means that the start already touches the volume, which counts for a
        // sphere but not for a ray.
        if (distance && (radius > 0 || *distance > 0))
            visit(RaycastHit{&collider, collider.ClosestPoint(ray.PointAt(*distance)), *distance});
    });
}

bool IsNearer(const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; }

template <class Test>
std::span<Collider*> Collect(const Bounds& region, LayerMask mask, std::span<Collider*> buffer, Test overlaps) {
    std::size_t count = 0;
    PhysicsWorld::Current().ForEachNear(region, mask, [&](Collider& collider) {
        // A full buffer is checked first, which spares the remaining candidates the exact test.
        if (count < buffer.size() && overlaps(collider.GetVolume()))
            buffer[count++] = &collider;
    });
    return buffer.first(count);
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, 0, maxDistance, mask, [&](const RaycastHit& hit) {
        if (!nearest || IsNearer(hit, *nearest))
            nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, 0, maxDistance, mask, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::span<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                          std::span<RaycastHit> buffer) {
    std::span<RaycastHit> hits = buffer.first(0);
    ForEachHit(ray, radius, maxDistance, mask, [&](const RaycastHit& hit) {
        // An insertion sort, in which the furthest hit drops off the end of a full buffer.
        const auto place = static_cast<std::size_t>(std::ranges::upper_bound(hits, hit, IsNearer) - hits.begin());
        // Only a full buffer whose hits are all at least as near gets here, or one with no room at
        // all.
        if (place == buffer.size())
            return;
        // The span grows before the shift, so that the last hit has somewhere to go. With room for
        // three, a hit at 4 turns 2, 5, 9 into 2, 4, 5.
        hits = buffer.first(std::min(hits.size() + 1, buffer.size()));
        const std::span<RaycastHit> further = hits.subspan(place);
        std::shift_right(further.begin(), further.end(), 1);
        hits[place] = hit;
    });
    return hits;
}

std::span<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                            std::span<Collider*> buffer) {
    return Collect({center, Vector3{radius}}, mask, buffer, [&](const Volume& other) {
        return glm::length(other.OffsetFromCore(center)) <= radius + other.radius + PhysicsWorld::SKIN;
    });
}

std::span<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                         LayerMask mask, std::span<Collider*> buffer) {
    const Volume box{center, rotation, halfExtents};
    return Collect(box.GetBounds(), mask, buffer,
                   [&](const Volume& other) { return Simulation::Overlaps(box, other); });
}

void Physics::SetLayersCollide(Layer layer, LayerMask others, bool doCollide) {
    // Each round clears the lowest set bit, so bits 1010 visit layer 1 and then layer 3.
    for (std::uint32_t bits = others.bits; bits != 0; bits &= bits - 1)
        PhysicsWorld::Current().SetLayersCollide(layer, static_cast<Layer>(std::countr_zero(bits)), doCollide);
}

} // namespace fenceline
