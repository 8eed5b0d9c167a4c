/*
 * Shows the display that matches the zone's product and hides the rest.
 */
#include "Runtime/Gameplay/Store/Zones/ProductZoneView.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/UpgradeSystem/PopIn.h"

namespace fenceline {

void ProductZoneView::Disable() {
    for (const View& view : _authored.views)
        view.Model->SetActive(false);
}

void ProductZoneView::Active(ProductType type, const Sprite* productIcon) {
    // Hiding comes first, so a product without a display leaves all of them hidden and the icon
    // unchanged.
    Disable();
    const auto view = std::ranges::find(_authored.views, type, &View::Type);
    if (view == _authored.views.end())
        return;
    _authored.uiRoot->SetRotation({});
    _authored.productIcon->SetSprite(productIcon);
    view->Model->SetActive(true);
}

void ProductZoneView::ShowAnim() {
    // `exchange` sets the flag and returns its old value in one step, so later calls find it true.
    if (!std::exchange(_isShowAnimation, true))
        PlayPopIn(*_authored.modelRoot);
}

} // namespace fenceline
