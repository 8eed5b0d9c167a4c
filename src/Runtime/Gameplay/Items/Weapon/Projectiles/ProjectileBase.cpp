/*
 * Launches a pooled projectile by physics and sorts its contacts into hooks for the kinds.
 * `OnCreate` finds the body and collider, `Init` makes the projectile live again, and a push sends
 * it off. Each contact then runs the hooks and may dispose of it, after which further contacts are
 * ignored.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ProjectileBase.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"

namespace fenceline {

void ProjectileBase::OnCreate() {
    _rb = &Object().GetComponent<Rigidbody>();
    _collider = &Object().GetComponent<Collider>();
}

void ProjectileBase::Init(IObjectResolver& resolver) {
    _resolver = &resolver;
    _isDisposed = false;
}

void ProjectileBase::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    GetTransform().SetPose(position, rotation);
}

void ProjectileBase::PushByPhysics(const Vector3& force, ForceMode forceMode) {
    _rb->AddForce(force, forceMode);
    // The spin is given about the projectile's own axes and turned into world space here, so the
    // rotation has to be set before the push.
    _rb->SetAngularVelocity(GetTransform().Rotation() * _authored.spin);
    OnPush();
}

void ProjectileBase::OnCollisionEnter(const Collision& collision) {
    if (_isDisposed)
        return;
    if (auto* damageable = collision.other.Object().FindComponent<IDamageable>()) {
        // The flag silences only the hook; the contact can still dispose of the projectile.
        if (!_authored.isNotDamageableProjectile)
            OnTargetCollision(collision, *damageable);
        if (DisposeType() == ProjectileDisposeType::OnTargetCollision)
            Dispose();
    } else {
        OnOtherCollision(collision);
    }
    // Runs for both kinds of contact, and with the type `OnTargetCollision` it comes after the
    // disposal.
    OnAnyCollision(collision);
    if (DisposeType() == ProjectileDisposeType::OnAnyCollision)
        Dispose();
}

void ProjectileBase::Dispose() {
    OnProjectileDispose();
    OnDisposeSpawnVfx();
    _isDisposed = true;
}

void ProjectileBase::OnDisposeSpawnVfx() const {
    if (_authored.disposeVfxType)
        PlayVfx(*_authored.disposeVfxType, GetTransform().Position());
}

void ProjectileBase::PlayVfx(VFXType type, const Vector3& position) const {
    _resolver->Resolve<IVfxSpawner>().PlayAnyVfx(type, position, nullptr);
}

} // namespace fenceline
