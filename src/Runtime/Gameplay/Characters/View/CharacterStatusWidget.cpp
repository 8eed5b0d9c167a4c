/*
 * Switches the parts of a character's floating widget on and off and fills them with values.
 * Visibility changes go through `SetShown`, which keeps `_shownParts` in step with the scene and
 * skips repeats. While at least one part is shown, the widget follows the transform given to
 * `SetTarget`; with none shown, its update does nothing.
 */
#include "Runtime/Gameplay/Characters/View/CharacterStatusWidget.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Data/Configs/ProductZoneInfoConfig.h"
#include "Runtime/Gameplay/Store/Customers/CustomerOrder.h"
#include "Runtime/Gameplay/UI/Elements/UIFastAndSlowProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"

#include <fmt/core.h>

namespace fenceline {

void CharacterStatusWidget::OnCreate() {
    BaseWidget::OnCreate();
    // The bits start out all set, so each part really gets hidden here and isn't skipped as
    // unchanged.
    HideAll();
}

void CharacterStatusWidget::SetTarget(const Transform& unitTR) {
    _unitTR = &unitTR;
    GetTransform().SetLocalScale(1);
}

Vector3 CharacterStatusWidget::TargetPoint() const {
    // The character's object may be destroyed before the widget lets go of it; the origin then
    // stands in for its position.
    return _unitTR && !_unitTR->Object().IsDestroyed() ? _unitTR->Position() : Vector3{};
}

void CharacterStatusWidget::OnUpdate() {
    if (_shownParts.any())
        BaseWidget::OnUpdate();
}

void CharacterStatusWidget::Reclaim() {
    HideAll();
    ReturnToPool();
}

void CharacterStatusWidget::HideAll() {
    for (const Part part : {HP_BAR, WORK_BAR, ORDER, PRODUCT})
        SetShown(part, false);
}

void CharacterStatusWidget::SetShown(Part part, bool isShown) {
    if (_shownParts[part] == isShown)
        return;
    _shownParts[part] = isShown;
    switch (part) {
    case HP_BAR: isShown ? _authored.hpBar->Show() : _authored.hpBar->Hide(); break;
    case WORK_BAR: _authored.workProgressBar->Object().SetActive(isShown); break;
    case ORDER: _authored.customerRequestView->SetActive(isShown); break;
    case PRODUCT: _authored.sellerProductView->SetActive(isShown); break;
    }
    // Places the widget at once, so that a part just shown doesn't appear where the widget last
    // rested.
    OnUpdate();
}

void CharacterStatusWidget::SetWorkProgress(float progress) {
    UIRadialProgressBar& bar = *_authored.workProgressBar;
    // Only growth is animated. Going from 0.9 to 0.1, as when new work begins, the bar jumps down
    // and doesn't run backward.
    if (progress < bar.CurrentValue())
        bar.SetProgressImmediately(progress);
    SetShown(WORK_BAR, true);
    bar.SetProgressSmooth(progress);
    SetWorkLabel(progress);
}

void CharacterStatusWidget::SetWorkProgressImmediately(float progress, bool isShow) {
    UIRadialProgressBar& bar = *_authored.workProgressBar;
    SetShown(WORK_BAR, isShow);
    bar.SetProgressImmediately(progress);
    SetWorkLabel(progress);
}

void CharacterStatusWidget::SetWorkLabel(float progress) {
    const int percent = RoundToInt(progress * 100);
    // The text is rebuilt only when the rounded percentage changes: 0.421 and 0.424 both give 42.
    // The field starts at -1, so a first 0% is written too.
    if (std::exchange(_shownPercent, percent) != percent)
        _authored.workProgressBar->SetText(fmt::format("{0}%", percent));
}

void CharacterStatusWidget::ShowOrderView(const CustomerOrder& order) {
    _authored.customerRequestProductIcon->SetSprite(_authored.productConfig->Get(order.Product).CloseIcon);
    _authored.customerRequestProductCount->SetText(std::to_string(order.Amount));
    SetShown(ORDER, true);
}

void CharacterStatusWidget::HideOrderView() { SetShown(ORDER, false); }

void CharacterStatusWidget::ShowSellerProductView(ProductType product) {
    _authored.sellerProductIcon->SetSprite(_authored.productConfig->Get(product).CloseIcon);
    SetShown(PRODUCT, true);
}

void CharacterStatusWidget::HideSellerProductView() { SetShown(PRODUCT, false); }

void CharacterStatusWidget::ShowHpBar(float prevNorm, float curNorm) {
    SetShown(HP_BAR, true);
    _authored.hpBar->SetProgress(prevNorm, curNorm);
}

void CharacterStatusWidget::HideHpBar() { SetShown(HP_BAR, false); }

} // namespace fenceline
