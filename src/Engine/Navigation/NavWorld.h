#pragma once

#include "Engine/Engine.h"
#include "Engine/Navigation/Crowd.h"

namespace fenceline {

class NavMeshSurface;
class NavObstacle;

/// Keeps the mesh in step with the surface and the obstacles, and runs the crowd.
class NavWorld final : public EngineSystem {
public:
    NavWorld() : EngineSystem(Phase::Navigation) {}

    static NavWorld& Current() { return Engine::System<NavWorld>(); }

    void SetSurface(const NavMeshSurface& surface);
    void RemoveSurface(const NavMeshSurface& surface);
    void AddObstacle(const NavObstacle& obstacle);
    void RemoveObstacle(const NavObstacle& obstacle);
    Crowd& Agents() { return _crowd; }

    /// Null with no surface. Changes are gathered, and built in here when the mesh is next needed.
    const WalkableMesh* Mesh();

    void Step() override;

private:
    struct Carving {
        const NavObstacle* obstacle;
        Footprint footprint;
        std::uint32_t poseVersion;
    };

    void Invalidate(const Footprint& footprint);
    void FollowObstacles();
    Footprint WithAgentMargin(Footprint footprint) const;

    const NavMeshSurface* _surface = nullptr;
    std::optional<WalkableMesh> _mesh;
    std::vector<Carving> _carvings;
    Crowd _crowd;
    bool _isStale = false;
    int _meshVersion = 0;
};

} // namespace fenceline
