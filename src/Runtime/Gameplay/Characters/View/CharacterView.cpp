#include "Runtime/Gameplay/Characters/View/CharacterView.h"

#include "Engine/Core/Time.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

void CharacterView::OnCreate() { _lookTarget = GetTransform().Forward(); }

// Not the model's own world pose: once that has been worked out, every step has to tell all its sockets of the move.
Quaternion CharacterView::LookDirection() const {
    const Transform& model = *_authored.modelRoot;
    return model.Parent()->Rotation() * model.LocalRotation();
}

void CharacterView::Prepare() { _authored.modelRoot->SetLocalPosition({}); }

void CharacterView::OnUpdate() {
    if (_isCanUpdate)
        ManualRotateView(_rotateDirection);
}

void CharacterView::ManualRotateView(const Vector3& direction) {
    Transform& model = *_authored.modelRoot;
    const float step = _authored.rotationDegreesDelta * Time::DeltaTime();
    model.SetRotation(RotateTowards(LookDirection(), Vector3Extensions::DirToQuaternion(direction), step));
    model.SetLocalPosition({});
}

} // namespace fenceline
