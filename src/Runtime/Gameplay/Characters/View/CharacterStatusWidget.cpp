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
    HideAll();
}

void CharacterStatusWidget::SetTarget(const Transform& unitTR) {
    _unitTR = &unitTR;
    GetTransform().SetLocalScale(1);
}

Vector3 CharacterStatusWidget::TargetPoint() const {
    return _unitTR && !_unitTR->Object().IsDestroyed() ? _unitTR->Position() : Vector3{};
}

void CharacterStatusWidget::OnUpdate() {
    if (_isHpBarShown || _authored.workProgressBar->Object().IsActiveSelf() ||
        _authored.customerRequestView->IsActiveSelf() || _authored.sellerProductView->IsActiveSelf())
        BaseWidget::OnUpdate();
}

void CharacterStatusWidget::Reclaim() {
    HideAll();
    ReturnToPool();
}

void CharacterStatusWidget::HideAll() {
    _authored.workProgressBar->Object().SetActive(false);
    HideOrderView();
    HideSellerProductView();
    HideHpBar();
}

void CharacterStatusWidget::Show(SceneObject& part) {
    if (part.IsActiveSelf())
        return;
    part.SetActive(true);
    OnUpdate();
}

void CharacterStatusWidget::SetWorkProgress(float progress) {
    UIRadialProgressBar& bar = *_authored.workProgressBar;
    if (progress < bar.CurrentValue())
        bar.SetProgressImmediately(progress);
    Show(bar.Object());
    bar.SetProgressSmooth(progress);
    SetWorkLabel(progress);
}

void CharacterStatusWidget::SetWorkProgressImmediately(float progress, bool isShow) {
    UIRadialProgressBar& bar = *_authored.workProgressBar;
    if (isShow)
        Show(bar.Object());
    else
        bar.Object().SetActive(false);
    bar.SetProgressImmediately(progress);
    SetWorkLabel(progress);
}

void CharacterStatusWidget::SetWorkLabel(float progress) {
    const int percent = RoundToInt(progress * 100);
    if (std::exchange(_shownPercent, percent) != percent)
        _authored.workProgressBar->SetText(fmt::format("{0}%", percent));
}

void CharacterStatusWidget::ShowOrderView(const CustomerOrder& order) {
    _authored.customerRequestProductIcon->SetSprite(_authored.productConfig->Get(order.Product).CloseIcon);
    _authored.customerRequestProductCount->SetText(std::to_string(order.Amount));
    Show(*_authored.customerRequestView);
}

void CharacterStatusWidget::HideOrderView() { _authored.customerRequestView->SetActive(false); }

void CharacterStatusWidget::ShowSellerProductView(ProductType product) {
    _authored.sellerProductIcon->SetSprite(_authored.productConfig->Get(product).CloseIcon);
    Show(*_authored.sellerProductView);
}

void CharacterStatusWidget::HideSellerProductView() { _authored.sellerProductView->SetActive(false); }

void CharacterStatusWidget::ShowHpBar(float prevNorm, float curNorm) {
    _authored.hpBar->Show();
    _authored.hpBar->SetProgress(prevNorm, curNorm);
    if (!std::exchange(_isHpBarShown, true))
        OnUpdate();
}

void CharacterStatusWidget::HideHpBar() {
    _authored.hpBar->Hide();
    _isHpBarShown = false;
}

} // namespace fenceline
