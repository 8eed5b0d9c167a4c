#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class NavAgent;
struct NavPath;
struct UnitEngineConfig;

/// A character's legs: it drives the `NavAgent` on the same object. Each pooled instance draws its speed and its
/// avoidance priority once, and keeps them for all its lives.
class UnitEngine final : public Component {
public:
    struct Authored {
        const UnitEngineConfig* config = nullptr;
    };
    explicit UnitEngine(Authored authored) : _config(*authored.config) {}

    float Speed() const;
    float SpeedRatio() const;
    float MaxSpeed() const;
    /// The share of `MaxSpeed` that it has been told to walk at; 0 while it stands.
    float SpeedNormValue() const;
    float StopDistance() const;
    float Radius() const;
    Vector3 Velocity() const;
    bool IsMove() const;
    /// It has somewhere to go, even if it has yet to set off or is held up.
    bool HasPath() const;
    bool IsOnGround() const;
    /// Whether it could walk to `point` in a straight line. `path` is only scratch space.
    bool IsPointFree(const Vector3& point, NavPath& path) const;

    /// At every spawn.
    void Prepare();
    /// Also restores its own speed and avoidance priority.
    void MoveTo(const Vector3& destination);
    /// Stands, but still takes up room.
    void ResetSpeedToZero();
    /// Stands, and is neither avoided nor pushed.
    void StopAndDisable() { Disable(); }
    void Enable();
    void Disable();

    void SetHightPriority();
    void SetNormalPriority();
    /// While it stands, this waits for the next `MoveTo`.
    void SetSpeedMultiplier(float multiplier);
    /// Until the next `MoveTo`.
    void SetSpeedTemp(float speed);

private:
    void OnCreate() override;
    float CalculateSpeed() const;
    int CalculateAvoidancePriority() const;
    void ApplySpeed();

    const UnitEngineConfig& _config;
    NavAgent* _agent = nullptr;
    float _speedMultiplier = 1;
    float _speedValue = 0;
    int _agentPriority = 0;
};

} // namespace fenceline
