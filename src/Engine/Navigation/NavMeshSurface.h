#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace fenceline {

/// The flat ground that agents walk on. One is in force at a time: the last to be enabled.
class NavMeshSurface final : public Component {
public:
    /// Boxes are in world space, and their heights don't matter.
    struct Authored {
        Bounds area;
        std::vector<Bounds> blockers; ///< Scenery that never changes; see `NavObstacle` for what does.
        float agentRadius = 0.3f;     ///< Paths keep this far from blockers and obstacles.
    };

    /// The area lies within `NeighbourGrid::REACH` of the middle along each axis, less a little for its outline, since
    /// the crowd steers no farther out; one that goes farther is refused with `std::invalid_argument`.
    explicit NavMeshSurface(Authored authored);

    const Authored& Layout() const { return _authored; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Authored _authored;
};
BOOST_DESCRIBE_STRUCT(NavMeshSurface::Authored, (), (area, blockers, agentRadius))

} // namespace fenceline
