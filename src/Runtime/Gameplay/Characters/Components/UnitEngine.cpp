/*
 * Turns a character's orders into settings of its `NavAgent`. The speed and the priority are
 * chosen once in `OnCreate`, and `MoveTo` applies them, with the multiplier, each time it sets a
 * new destination. An agent speed of 0 doubles as the mark of a character told to stand, which
 * `ResetSpeedToZero` sets and `ApplySpeed` respects.
 */
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"

#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Configs/UnitEngineConfig.h"

namespace fenceline {
namespace {

/// Slower than this counts as standing.
constexpr float MIN_MOVE_SPEED = 0.05f;
// Keeps a slowed walker above 0. At exactly 0, `ApplySpeed` would take it for a standing one, and
// a later, larger multiplier wouldn't speed it up again before the next `MoveTo`.
constexpr float MIN_SPEED_MULTIPLIER = 0.001f;

} // namespace

void UnitEngine::OnCreate() {
    _agent = &Object().GetComponent<NavAgent>();
    _agent->SetRadius(_config.Radius);
    _agent->SetStoppingDistance(_config.StopDistance);
    _agent->SetAcceleration(_config.Acceleration);
    _agent->SetAngularSpeed(_config.Rotation);
    _agent->SetAvoidanceQuality(_config.ObstacleAvoidanceType);
    _speedValue = CalculateSpeed();
    ApplySpeed();
    _agentPriority = CalculateAvoidancePriority();
}

float UnitEngine::CalculateSpeed() const {
    if (!_config.IsUseRangeSpeed)
        return _config.Speed;
    const RangeFloatValue& range = _config.RangeSpeed;
    return _config.IsUseRandomSpeed ? Random().Range(range.Min(), range.Max()) : range.Min();
}

int UnitEngine::CalculateAvoidancePriority() const {
    const RangeIntValue& range = _config.RangePriority;
    return _config.IsUseRangeAgentPriority ? Random().Range(range.Min(), range.Max()) : _config.Priority;
}

float UnitEngine::Speed() const { return _agent->Speed(); }

float UnitEngine::SpeedRatio() const { return _config.SpeedRatio; }

float UnitEngine::MaxSpeed() const { return _config.IsUseRangeSpeed ? _config.RangeSpeed.Max() : _config.MaxSpeed; }

// Uses the speed that was ordered, not the one reached. With a range of 2 to 4 and a drawn speed
// of 3 this is 0.75, and a multiplier above 1 can lift it past 1.
float UnitEngine::SpeedNormValue() const { return IsMove() ? Speed() / MaxSpeed() : 0; }

float UnitEngine::StopDistance() const { return _agent->StoppingDistance(); }

float UnitEngine::Radius() const { return _agent->Radius(); }

Vector3 UnitEngine::Velocity() const { return _agent->IsEnabled() ? _agent->Velocity() : Vector3{}; }

bool UnitEngine::IsMove() const { return SqrLength(Velocity()) > MIN_MOVE_SPEED * MIN_MOVE_SPEED; }

bool UnitEngine::HasPath() const { return _agent->HasPath(); }

bool UnitEngine::IsOnGround() const { return _agent->IsOnNavMesh(); }

bool UnitEngine::IsPointFree(const Vector3& point, NavPath& path) const {
    // The cheaper straight-line test goes first. `path` is read only after `CalculatePath` has
    // succeeded, so what it held before doesn't matter.
    return !NavMesh::Raycast(point, GetTransform().Position()) && _agent->CalculatePath(point, path) &&
           path.status == NavPathStatus::Complete;
}

void UnitEngine::Prepare() {
    // The agent is moved to the object, so the object must already stand at its spawn point. A
    // disabled agent isn't switched on here; `MoveTo` does that.
    _agent->Warp(GetTransform().Position());
    SetNormalPriority();
}

void UnitEngine::MoveTo(const Vector3& destination) {
    // Comes before the early return, so an order to the present spot still brings a disabled agent
    // back, though its speed, priority and destination stay as they were.
    Enable();
    if (destination == GetTransform().Position())
        return;
    _agent->SetSpeed(_speedMultiplier * _speedValue);
    _agent->SetAvoidancePriority(_agentPriority);
    _agent->SetDestination(destination);
}

void UnitEngine::ResetSpeedToZero() {
    // A zombie at the fence asks for this every frame.
    if (_agent->Speed() == 0 || !IsOnGround())
        return;
    // Replaces the old destination, so that a later `SetSpeedTemp` doesn't send the character on
    // along its former route.
    _agent->SetDestination(GetTransform().Position());
    _agent->SetSpeed(0);
}

void UnitEngine::Enable() { _agent->SetEnabled(true); }

void UnitEngine::Disable() { _agent->SetEnabled(false); }

void UnitEngine::SetHightPriority() { _agent->SetAvoidancePriority(_config.HightPriority); }

void UnitEngine::SetNormalPriority() { _agent->SetAvoidancePriority(_config.Priority); }

void UnitEngine::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = std::max(multiplier, MIN_SPEED_MULTIPLIER);
    ApplySpeed();
}

void UnitEngine::SetSpeedTemp(float speed) { _agent->SetSpeed(speed); }

void UnitEngine::ApplySpeed() {
    if (_agent->Speed() > 0)
        _agent->SetSpeed(_speedMultiplier * _speedValue);
}

} // namespace fenceline
