/*
 * Draws the lock button for the zone given to `DrawLock` and passes its presses to that zone.
 */
#include "Runtime/Gameplay/UpgradeSystem/ZoneLockWidget.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeZoneViewModel.h"

namespace fenceline {

void ZoneLockWidget::OnCreate() {
    BaseWidget::OnCreate();
    // Hidden until `DrawLock` has set `_zone`, which the press handler uses without a null check.
    LockButton().Object().SetActive(false);
    LockButton().PressButtonEvent.Subscribe(this, [this] { _zone->ShowMenu(); });
}

void ZoneLockWidget::DrawLock(IUpgradeZoneViewModel& zone) {
    _zone = &zone;
    _lock.closeIcon->SetSprite(zone.ItemIcon());
    // `IsOpened` is read just once here, so a later change shows after another `DrawLock`.
    LockButton().Object().SetActive(!zone.IsOpened());
}

Vector3 ZoneLockWidget::TargetPoint() const { return _zone ? _zone->WidgetPoint() : Vector3{}; }

} // namespace fenceline
