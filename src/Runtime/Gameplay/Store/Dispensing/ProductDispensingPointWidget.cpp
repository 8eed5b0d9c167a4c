/*
 * Shows or hides a product's icon as the model of a dispensing point changes. Init subscribes to
 * the model, and OnStateUpdate then chooses between ShowIcon and HideIcon.
 */
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPointWidget.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Runtime/Data/Configs/ProductZoneInfoConfig.h"
#include "Runtime/Gameplay/Store/Dispensing/IProductDispensingPointViewModel.h"

namespace fenceline {

void ProductDispensingPointWidget::OnCreate() {
    BaseWidget::OnCreate();
    HideIcon();
}

void ProductDispensingPointWidget::Init(IProductDispensingPointViewModel& model) {
    // Read once, so the widget doesn't follow a point that moves later.
    _targetPoint = model.WidgetPoint();
    model.OnStateUpdateEvent.Subscribe(this, &ProductDispensingPointWidget::OnStateUpdate);
}

void ProductDispensingPointWidget::OnStateUpdate(IProductDispensingPointViewModel& model) {
    // This check must come before Product, which reads an item that an empty point doesn't have.
    if (model.IsShowProduct())
        ShowIcon(model.Product());
    else
        HideIcon();
}

void ProductDispensingPointWidget::ShowIcon(ProductType product) {
    _authored.productIcon->SetSprite(GetProductIcon(product));
    _authored.badge->SetActive(true);
}

void ProductDispensingPointWidget::HideIcon() { _authored.badge->SetActive(false); }

const Sprite* ProductDispensingPointWidget::GetProductIcon(ProductType product) const {
    return _authored.productConfig->Get(product).CloseIcon;
}

} // namespace fenceline
