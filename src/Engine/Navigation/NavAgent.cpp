/*
 * Holds an agent's settings and destination, and signs it on and off with the crowd, which does
 * the planning and walking. Setters only leave notes, such as `_needsRoute`, that the crowd acts
 * on in its next step.
 */
#include "Engine/Navigation/NavAgent.h"

#include "Engine/Navigation/NavWorld.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fenceline {
namespace {

/// So that the crowd never hands its grid a disc that the grid can't take.
float CheckedRadius(float radius) {
    if (!NeighbourGrid::Holds({}, radius))
        throw std::invalid_argument{
            fmt::format("an agent's radius is from 0 to {}, not {}", NeighbourGrid::REACH, radius)};
    return radius;
}

} // namespace

NavAgent::NavAgent(Authored authored) : _settings(authored) { CheckedRadius(authored.radius); }

// A refused radius throws before the assignment, so the old one stays.
void NavAgent::SetRadius(float radius) { _settings.radius = CheckedRadius(radius); }

void NavAgent::SetDestination(const Vector3& destination) {
    // `_destination` outlives `Halt`, so equality alone would ignore a repeated order after a
    // warp.
    if (_hasDestination && destination == _destination)
        return;
    _destination = destination;
    _hasDestination = true;
    _needsRoute = true;
}

bool NavAgent::HasPath() const {
    const Vector3 way = _destination - GetTransform().Position();
    // With a stopping distance of 0.6 this turns false at 0.6, while the crowd walks the agent on
    // to 0.51.
    return _hasDestination && Speed() > 0 && std::hypot(way.x, way.z) > StoppingDistance();
}

void NavAgent::Warp(const Vector3& position) {
    GetTransform().SetPosition(NavMesh::SamplePosition(position, Crowd::SNAP_DISTANCE).value_or(position));
    Halt();
}

bool NavAgent::IsOnNavMesh() const {
    if (!IsActiveAndEnabled() || !NavWorld::Current().Mesh())
        return false;
    // The polygon is also 0 between `Halt` and the crowd's next step, so the mesh is asked
    // directly.
    return _polygon != 0 || NavMesh::SamplePosition(GetTransform().Position(), Crowd::SNAP_DISTANCE);
}

bool NavAgent::CalculatePath(const Vector3& target, NavPath& path) const {
    return NavMesh::CalculatePath(GetTransform().Position(), target, path);
}

void NavAgent::OnEnable() { NavWorld::Current().Agents().Add(*this); }

void NavAgent::OnDisable() {
    NavWorld::Current().Agents().Remove(*this);
    Halt();
}

void NavAgent::Halt() {
    _hasDestination = false;
    _velocity = {};
    _impatience = 0;
    _polygon = 0;
    _meshVersion = -1;
}

} // namespace fenceline
