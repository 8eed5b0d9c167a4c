#pragma once

#include "Runtime/Gameplay/Store/Tables/ICraftTableViewModel.h"
#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"

namespace fenceline {

/// A table's anchor on the screen. It shows nothing of its own.
class CraftTableWidget final : public BaseWidget {
public:
    void Init(ICraftTableViewModel& model) {
        _model = &model;
        model.StateUpdateEvent.Subscribe(this, &CraftTableWidget::OnStateUpdate);
    }
    void OnStateUpdate(ICraftTableViewModel&) {}
    Vector3 TargetPoint() const override { return _model ? _model->WidgetPoint() : Vector3{}; }

private:
    ICraftTableViewModel* _model = nullptr;
};

} // namespace fenceline
