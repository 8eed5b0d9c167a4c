#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class Collider;

/// A force or an acceleration acts for one physics step; the last two act at once. Mass resists a force or an impulse.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets gravity and contacts move an object, for as long as it isn't kinematic and the collider beside it is enabled.
/// A body that has come to rest costs nothing and stays put until it is pushed.
class Rigidbody final : public Component {
public:
    struct Authored {
        float mass = 1;
        float drag = 0; ///< The share of its speed that it loses, per second.
        float angularDrag = 0.05f;
        float bounciness = 0; ///< From 0 to 1.
        float friction = 0.6f;
        bool isKinematic = false;
    };

    Rigidbody() = default;
    explicit Rigidbody(Authored authored) : _authored(authored) {}

    /// A kinematic body is moved only through its transform, and ignores forces.
    bool IsKinematic() const { return _authored.isKinematic; }
    void SetKinematic(bool isKinematic);
    void SetDrag(float drag) { _authored.drag = drag; }
    void SetAngularDrag(float drag) { _authored.angularDrag = drag; }

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity);
    /// Radians per second.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& velocity);
    /// Zeroes both velocities.
    void Halt();

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Off the centre it also makes the body spin.
    void AddForceAtPosition(const Vector3& force, const Vector3& point, ForceMode mode = ForceMode::Force);

    bool IsAwake() const { return _isMoving; }

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 VelocityChange(const Vector3& force, ForceMode mode) const;
    void WakeUp();
    void FallAsleep();

    Authored _authored;
    Collider* _collider = nullptr;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    float _stillTime = 0;
    bool _isMoving = false;
};

} // namespace fenceline
