/*
 * Takes a pooled hand weapon from hand to ground and back to the pool: Init makes it inert, Drop
 * hands it to physics and a delayed task reclaims it.
 */
#include "Runtime/Gameplay/Items/SimpleWeapon/SimpleWeaponBase.h"

#include "Engine/Core/Waits.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

// Init and Drop use both pointers unchecked, so creation has to come before them.
void SimpleWeaponBase::OnCreate() {
    _rb = &Object().GetComponent<Rigidbody>();
    _collider = &Object().GetComponent<BoxCollider>();
}

void SimpleWeaponBase::Init(IObjectResolver&) {
    _rb->SetKinematic(true);
    _collider->SetEnabled(false);
    // A countdown left from the last use would otherwise pull the weapon out of its new holder's
    // hand.
    _reclaimCts.Cancel();
}

void SimpleWeaponBase::SetParentAndReset(Transform* parent) {
    GetTransform().SetParent(parent);
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalRotation({});
}

void SimpleWeaponBase::Drop(const Vector3& force) {
    _collider->SetEnabled(true);
    // Must precede the push, as forces don't move a kinematic body.
    _rb->SetKinematic(false);
    _rb->Halt();
    _rb->AddForce(force);
}

void SimpleWeaponBase::StartAutoReclaimProcess(float delay) { StartRoutine(ReclaimAsync(delay, _reclaimCts.Renew())); }

Task<> SimpleWeaponBase::ReclaimAsync(float delay, CancellationToken token) {
    co_await Delay(delay, token);
    Reclaim();
}

} // namespace fenceline
