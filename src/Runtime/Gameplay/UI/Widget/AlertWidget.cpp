/*
 * Copies a zone model's state to the badge on each of the model's events, while the base class
 * uses the target point to place the whole widget.
 */
#include "Runtime/Gameplay/UI/Widget/AlertWidget.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/UI/Elements/SimpleAlert.h"
#include "Runtime/Gameplay/UI/Widget/IAlertZoneViewModel.h"

namespace fenceline {

void AlertWidget::Init(IAlertZoneViewModel& model) {
    _model = &model;
    model.UpdateAlertZoneStateEvent.Subscribe(this, &AlertWidget::OnUpdateState);
}

// Until Init has given it a model, the widget's own position stands in.
Vector3 AlertWidget::TargetPoint() const { return _model ? _model->WidgetPoint() : GetTransform().Position(); }

void AlertWidget::OnUpdateState(const IAlertZoneViewModel& model) {
    const AlertHeights heights = model.AlertHeightOffset();
    // Only the height changes; x and z keep their values.
    Vector3 position = _simpleAlert.GetTransform().LocalPosition();
    position.y = model.IsOpened() ? heights.opened : heights.closed;
    _simpleAlert.GetTransform().SetLocalPosition(position);
    _simpleAlert.Object().SetActive(model.IsShowAlert());
}

} // namespace fenceline
