/*
 * Holds a body's velocities and takes it in and out of the world's list of moving bodies. Forces
 * become velocity changes and go through the two setters, which ignore kinematic bodies and wake
 * others.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

void Rigidbody::SetKinematic(bool isKinematic) {
    // The flag is set first, because `WakeUp` refuses a kinematic body.
    _authored.isKinematic = isKinematic;
    if (isKinematic)
        FallAsleep();
    else
        WakeUp();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (IsKinematic())
        return;
    _velocity = velocity;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (IsKinematic())
        return;
    _angularVelocity = velocity;
    WakeUp();
}

void Rigidbody::Halt() { _velocity = _angularVelocity = {}; }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { SetVelocity(_velocity + VelocityChange(force, mode)); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& point, ForceMode mode) {
    AddForce(force, mode);
    if (!_collider)
        return;
    const Volume& volume = _collider->GetVolume();
    // The turn is taken into the body's own axes to be divided by the inertia of each, then turned
    // back. `VelocityChange` has already allowed for mass.
    const Vector3 turn =
        glm::conjugate(volume.rotation) * glm::cross(point - volume.center, VelocityChange(force, mode));
    SetAngularVelocity(_angularVelocity + volume.rotation * (turn / Simulation::UnitInertia(volume)));
}

void Rigidbody::OnEnable() {
    _collider = Object().FindComponent<Collider>();
    if (_collider)
        _collider->_body = this;
    WakeUp();
}

void Rigidbody::OnDisable() { FallAsleep(); }

Vector3 Rigidbody::VelocityChange(const Vector3& force, ForceMode mode) const {
    const bool lastsAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool meetsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // With mass 2, an impulse of 10 adds a speed of 5, but a velocity change of 10 adds 10.
    return force * (lastsAStep ? Time::PHYSICS_STEP : 1) / (meetsMass ? _authored.mass : 1);
}

void Rigidbody::WakeUp() {
    _stillTime = 0;
    // A body that is already moving returns here, so it is never listed twice.
    if (_isMoving || IsKinematic() || !IsActiveAndEnabled() || !_collider || _collider->_serial == 0)
        return;
    _isMoving = true;
    PhysicsWorld::Current().StartMoving(*this);
}

void Rigidbody::FallAsleep() {
    Halt();
    // Only a listed body is taken out; `StopMoving` needs its collider, which `WakeUp` made sure
    // of.
    if (std::exchange(_isMoving, false))
        PhysicsWorld::Current().StopMoving(*this);
}

} // namespace fenceline
