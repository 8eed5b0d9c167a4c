/*
 * Each update moves the widget to the screen position of its world target.
 */
#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

// OnUpdate uses this pointer unchecked, so an override that skips this call would leave it null.
void BaseWidget::OnCreate() { _cameraMain = &Camera::Main(); }

void BaseWidget::OnUpdate() { GetTransform().SetPosition(_cameraMain->WorldToScreen(TargetPoint())); }

void BaseWidget::Clear() { Object().Destroy(); }

void BaseWidget::SetParent(Transform& parent, const Vector3& localScale) {
    GetTransform().SetParent(&parent);
    GetTransform().SetLocalScale(localScale);
}

} // namespace fenceline
