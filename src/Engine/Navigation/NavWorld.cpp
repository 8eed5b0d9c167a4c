/*
 * Gathers changes to the surface and the obstacles as stale tiles, and builds them only when
 * `Mesh` is next called. A step first follows the obstacles that have moved, then fetches the
 * mesh, then moves the crowd on it. Carvings are kept even with no surface, so that one enabled
 * later is built with their holes.
 */
#include "Engine/Navigation/NavWorld.h"

#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/NavObstacle.h"

namespace fenceline {
namespace {

/// An obstacle that has only been shaken keeps its hole.
constexpr float NOTICED_MOVE = 0.15f;

Footprint FootprintOf(const NavObstacle& obstacle) {
    const NavObstacle::Authored& shape = obstacle.Shape();
    const Transform& transform = obstacle.GetTransform();
    const Vector2 center = OnGround(transform.Position() + transform.Rotation() * shape.center);
    if (shape.radius > 0)
        return {.center = center, .margin = shape.radius};
    return {.center = center, .extents = OnGround(shape.size) * 0.5f, .right = Normalized(OnGround(transform.Right()))};
}

} // namespace

void NavWorld::SetSurface(const NavMeshSurface& surface) {
    const Bounds& area = surface.Layout().area;
    _surface = &surface;
    _mesh.emplace(Rect{OnGround(area.Min()), OnGround(area.Max())});
    _isStale = true;
}

void NavWorld::RemoveSurface(const NavMeshSurface& surface) {
    // A surface that another has since replaced has nothing left to take away.
    if (_surface != &surface)
        return;
    _surface = nullptr;
    _mesh.reset();
}

void NavWorld::AddObstacle(const NavObstacle& obstacle) {
    _carvings.push_back({&obstacle, FootprintOf(obstacle), obstacle.GetTransform().Version()});
    Invalidate(_carvings.back().footprint);
}

void NavWorld::RemoveObstacle(const NavObstacle& obstacle) {
    if (const auto found = std::ranges::find(_carvings, &obstacle, &Carving::obstacle); found != _carvings.end()) {
        Invalidate(found->footprint);
        _carvings.erase(found);
    }
}

const WalkableMesh* NavWorld::Mesh() {
    if (!_mesh)
        return nullptr;
    // However many changes were gathered, they cost one rebuild and raise the version once.
    if (std::exchange(_isStale, false)) {
        std::vector<Footprint> holes;
        for (const Bounds& blocker : _surface->Layout().blockers)
            holes.push_back(WithAgentMargin({OnGround(blocker.center), OnGround(blocker.extents)}));
        for (const Carving& carving : _carvings)
            holes.push_back(WithAgentMargin(carving.footprint));
        _mesh->Rebuild(holes);
        ++_meshVersion;
    }
    return &*_mesh;
}

void NavWorld::Step() {
    FollowObstacles();
    if (const WalkableMesh* mesh = Mesh(); mesh && Time::DeltaTime() > 0)
        _crowd.Step(*mesh, _meshVersion, Time::DeltaTime());
}

void NavWorld::Invalidate(const Footprint& footprint) {
    if (!_mesh)
        return;
    // Holes are cut with the agent's margin, so the tiles to rebuild must be found with it too.
    _mesh->Invalidate(WithAgentMargin(footprint).Enclosure());
    _isStale = true;
}

void NavWorld::FollowObstacles() {
    for (Carving& carving : _carvings) {
        const std::uint32_t version = carving.obstacle->GetTransform().Version();
        // The version is noted even when the move is too small to count, but the distance runs
        // from the footprint last cut. Small moves so add up: two of 0.1 the same way make 0.2,
        // past 0.15.
        if (std::exchange(carving.poseVersion, version) == version)
            continue;
        const Footprint now = FootprintOf(*carving.obstacle);
        const Footprint& before = carving.footprint;
        if (glm::distance(now.center, before.center) + glm::distance(now.right, before.right) > NOTICED_MOVE) {
            // The old place must be rebuilt to close its hole, the new one to open it.
            Invalidate(before);
            Invalidate(now);
            carving.footprint = now;
        }
    }
}

Footprint NavWorld::WithAgentMargin(Footprint footprint) const {
    footprint.margin += _surface->Layout().agentRadius;
    return footprint;
}

} // namespace fenceline
