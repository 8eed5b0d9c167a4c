#pragma once

#include "Engine/Navigation/AvoidanceQuality.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Component.h"

#include <cstdint>

namespace fenceline {

/// Walks its object over the navigation mesh while it is enabled. It leaves the object's height alone, and carries
/// on from wherever somebody else puts the object.
class NavAgent final : public Component {
public:
    struct Authored {
        float speed = 2;
        float acceleration = 60;
        float angularSpeed = 360; ///< Degrees per second at which the object turns to face its way.
        float stoppingDistance = 0.6f;
        float radius = 0.3f; ///< From 0 to `NeighbourGrid::REACH`; another is refused with `std::invalid_argument`.
        int avoidancePriority = 50; ///< The agent with the higher number gives way.
        AvoidanceQuality avoidanceQuality = AvoidanceQuality::Low;
    };

    NavAgent() : NavAgent(Authored{}) {}
    explicit NavAgent(Authored authored);

    float Speed() const { return _settings.speed; }
    void SetSpeed(float speed) { _settings.speed = speed; }
    void SetAcceleration(float acceleration) { _settings.acceleration = acceleration; }
    void SetAngularSpeed(float degreesPerSecond) { _settings.angularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return _settings.stoppingDistance; }
    void SetStoppingDistance(float distance) { _settings.stoppingDistance = distance; }
    float Radius() const { return _settings.radius; }
    void SetRadius(float radius);
    void SetAvoidancePriority(int priority) { _settings.avoidancePriority = priority; }
    void SetAvoidanceQuality(AvoidanceQuality quality) { _settings.avoidanceQuality = quality; }

    Vector3 Destination() const { return _destination; }
    /// The agent stops a little inside its stopping distance, or as near as it can get. Repeating the same
    /// destination costs nothing. Disabling the agent makes it forget where it was going.
    void SetDestination(const Vector3& destination);

    /// It is meant to be walking, and is not yet within its stopping distance.
    bool HasPath() const;
    /// Puts the object on the nearest walkable ground, at rest. Works on a disabled agent too.
    void Warp(const Vector3& position);

    /// Its own walking; being jostled doesn't count.
    Vector3 Velocity() const { return {_velocity.x, 0, _velocity.y}; }
    /// False while disabled.
    bool IsOnNavMesh() const;
    /// From where the agent stands; see `NavMesh::CalculatePath`.
    bool CalculatePath(const Vector3& target, NavPath& path) const;

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;
    void Halt();

    Authored _settings;
    Vector3 _destination;
    bool _hasDestination = false;
    Vector2 _velocity;

    // The crowd's notes on this agent. Points are on the ground plane, as (x, z).
    Vector2 _position;
    std::uint32_t _polygon = 0; ///< 0 while off the mesh.
    int _meshVersion = -1;
    std::vector<Vector2> _route; ///< The corners still ahead, the next one last.
    bool _needsRoute = false;
    float _routeAge = 0;
    float _impatience = 0; ///< Rises to 1 while others hold it up.
};

} // namespace fenceline
