#pragma once

#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSourceViewModel.h"
#include "Runtime/Gameplay/UpgradeSystem/ZoneLockWidget.h"

namespace fenceline {

/// The lock over a mine that is still for sale.
class OpenResourceSourceWidget final : public ZoneLockWidget {
public:
    using ZoneLockWidget::ZoneLockWidget;

    void Init(IResourceSourceViewModel& model) {
        model.ChangeStateEvent.Subscribe(this, &OpenResourceSourceWidget::DrawLock);
        DrawLock(model);
    }
};

} // namespace fenceline
