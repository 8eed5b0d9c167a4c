/*
 * Keeps the badge over a product zone in step with its model. `OnCreate` hides it.
 */
#include "Runtime/Gameplay/Store/Zones/OpenProductZoneWidget.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/Store/Zones/IProductZoneModel.h"

namespace fenceline {

void OpenProductZoneWidget::OnCreate() {
    ZoneLockWidget::OnCreate();
    _authored.openBadge->SetActive(false);
}

void OpenProductZoneWidget::Init(IProductZoneModel& model) {
    model.ChangeStateEvent.Subscribe(this, &OpenProductZoneWidget::OnStateUpdate);
    // Drawn once by hand, because the subscription only brings later changes and a restored zone
    // may already have an open table.
    OnStateUpdate(model);
}

void OpenProductZoneWidget::OnStateUpdate(IProductZoneModel& model) {
    DrawLock(model);
    _authored.openIcon->SetSprite(model.ItemIcon());
    _authored.openBadge->SetActive(model.IsOpenViewProcessCompleted());
}

} // namespace fenceline
