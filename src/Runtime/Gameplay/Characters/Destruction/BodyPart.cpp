/*
 * Switches one body piece between hanging hidden on its limb and flying as a physical object.
 * After a throw, `FixedTargetMoveUndergroundPosition` must run once before the calls of
 * `MoveUnderground`, which move towards the point it stored.
 */
#include "Runtime/Gameplay/Characters/Destruction/BodyPart.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

void BodyPart::OnCreate() {
    _rb = &Object().GetComponent<Rigidbody>();
    _collider = &Object().GetComponent<Collider>();
    _renderer = &Object().GetComponent<ModelRenderer>();
    _rb->SetDrag(0.1f);
    _rb->SetAngularDrag(1);
    // The resting pose has to be read before `ResetAndDisable`, which writes these fields back to
    // the transform.
    _localPosition = GetTransform().LocalPosition();
    _localRotation = GetTransform().LocalRotation();
    _localScale = GetTransform().LocalScale();
    ResetAndDisable();
}

void BodyPart::ResetAndDisable() {
    _renderer->SetEnabled(false);
    // Physics lets go before the pose is restored, so it can't push the piece off its limb again.
    SetPhysical(false);
    GetTransform().SetLocalPosition(_localPosition);
    GetTransform().SetLocalRotation(_localRotation);
    GetTransform().SetLocalScale(_localScale);
}

void BodyPart::Throw(const Vector3& force) {
    _renderer->SetEnabled(true);
    SetPhysical(true);
    // Motion left from an earlier throw would otherwise add to the new impulse.
    _rb->Halt();
    // The joint is off the piece's centre, which sets it tumbling.
    _rb->AddForceAtPosition(force, GetTransform().Position(), ForceMode::Impulse);
}

void BodyPart::SetPhysical(bool isPhysical) {
    _rb->SetKinematic(!isPhysical);
    _collider->SetEnabled(isPhysical);
}

void BodyPart::FixedTargetMoveUndergroundPosition() { _targetPos = GetTransform().Position() - UP; }

void BodyPart::MoveUnderground(float speed) {
    // Stops at the target without overshooting. At 0.3 units a second and 60 frames a second, each
    // step is 0.005 units.
    GetTransform().SetPosition(MoveTowards(GetTransform().Position(), _targetPos, speed * Time::DeltaTime()));
}

} // namespace fenceline
