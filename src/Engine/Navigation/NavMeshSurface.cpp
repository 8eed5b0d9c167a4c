/*
 * Refuses an area too far out for the crowd when a surface is made, and hands the surface to
 * `NavWorld` when it is enabled.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include "Engine/Navigation/NavWorld.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fenceline {
namespace {

/// Walkable ground is traced in cells, so its edge may lie a little past its area.
constexpr float OUTLINE_MARGIN = 1;

} // namespace

NavMeshSurface::NavMeshSurface(Authored authored) : _authored(std::move(authored)) {
    const Bounds& area = _authored.area;
    // Two opposite corners stand for the whole rectangle. Comparisons with NaN are false, so
    // `Holds` turns down an area that isn't a number too.
    if (!NeighbourGrid::Holds(OnGround(area.Min()) - OUTLINE_MARGIN, 0) ||
        !NeighbourGrid::Holds(OnGround(area.Max()) + OUTLINE_MARGIN, 0))
        throw std::invalid_argument{
            fmt::format("walkable ground from ({}, {}) to ({}, {}) goes farther than {} from the "
                        "middle, beyond which agents aren't steered",
                        area.Min().x, area.Min().z, area.Max().x, area.Max().z, NeighbourGrid::REACH - OUTLINE_MARGIN)};
}

void NavMeshSurface::OnEnable() { NavWorld::Current().SetSurface(*this); }

void NavMeshSurface::OnDisable() { NavWorld::Current().RemoveSurface(*this); }

} // namespace fenceline
