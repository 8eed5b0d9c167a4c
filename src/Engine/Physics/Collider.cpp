/*
 * Keeps a shape in its object's space and works out the world-space volume and bounds only when a
 * getter finds that the transform has changed. Enabling enters the collider in the physics world
 * and ties it to the rigidbody beside it; disabling puts that body to sleep and takes the collider
 * out.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

Bounds Volume::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its absolute share to the reach along every world axis: half sizes (2,
    // 1, 1) turned 90 degrees about y become (1, 1, 2).
    return {center,
            glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius};
}

Vector3 Volume::OffsetFromCore(const Vector3& point) const {
    const Vector3 local = glm::conjugate(rotation) * (point - center);
    return rotation * (local - glm::clamp(local, -halfCore, halfCore));
}

Vector3 Volume::ClosestPoint(const Vector3& point) const {
    const Vector3 offset = OffsetFromCore(point);
    const float distance = glm::length(offset);
    return distance <= radius ? point : point - offset * (1 - radius / distance);
}

Collider::Collider(const Volume& local, bool isTrigger) : _local(local), _isTrigger(isTrigger) {}

void Collider::SetTrigger(bool isTrigger) {
    // The world reads the flag when a collider is added, so an enabled one is removed and added
    // again, which also zeroes its body's velocities.
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && _serial != 0) {
        OnDisable();
        OnEnable();
    }
}

const Volume& Collider::GetVolume() const {
    FollowTransform();
    return _world;
}

const Bounds& Collider::GetBounds() const {
    FollowTransform();
    return _bounds;
}

void Collider::SetLocalVolume(const Volume& local) {
    _local = local;
    _poseVersion = 0;
}

void Collider::OnEnable() {
    // This comes before the wake-up, which refuses a collider that has no serial yet.
    PhysicsWorld::Current().Add(*this);
    _body = Object().FindComponent<Rigidbody>();
    if (_body) {
        _body->_collider = this;
        _body->WakeUp();
    }
}

void Collider::OnDisable() {
    if (_body)
        _body->FallAsleep();
    PhysicsWorld::Current().Remove(*this);
    _ignored = nullptr;
}

void Collider::FollowTransform() const {
    const Transform& transform = GetTransform();
    if (_poseVersion == transform.Version())
        return;
    _poseVersion = transform.Version();
    const Vector3 scale = glm::abs(transform.Scale());
    _world = {.center = transform.ToWorld(_local.center),
              .rotation = transform.Rotation(),
              .halfCore = _local.halfCore * scale,
              .radius = _local.radius * std::max(scale.x, scale.z)};
    _bounds = _world.GetBounds();
}

BoxCollider::BoxCollider(Authored authored)
    : Collider({.center = authored.center, .halfCore = authored.size / 2.0f}, authored.isTrigger) {}

void BoxCollider::SetSize(const Vector3& size) {
    SetLocalVolume({.center = LocalVolume().center, .halfCore = size / 2.0f});
}

SphereCollider::SphereCollider(Authored authored)
    : Collider({.center = authored.center, .radius = authored.radius}, authored.isTrigger) {}

// The core is what the round ends leave: height 2 and radius 0.5 give a half length of 0.5, and a
// height below the diameter gives a sphere.
CapsuleCollider::CapsuleCollider(Authored authored)
    : Collider({.center = authored.center,
                .halfCore = UP * std::max(authored.height / 2 - authored.radius, 0.0f),
                .radius = authored.radius},
               authored.isTrigger) {}

} // namespace fenceline
