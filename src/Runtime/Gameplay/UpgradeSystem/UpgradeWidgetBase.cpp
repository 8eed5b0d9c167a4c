/*
 * Draws a zone's buy and upgrade panels, animates the upgrade panel and passes button presses on
 * to the zone. PreInit supplies the resolver and the root canvas, and Bind supplies the zone;
 * DrawValues, the button handlers and the positioning use these without a null check, so both
 * calls must come first. The zone decides whether a purchase goes through, and the widget only
 * adds the coin effect when it does.
 */
#include "Runtime/Gameplay/UpgradeSystem/UpgradeWidgetBase.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/UI/Elements/IconProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"
#include "Runtime/Gameplay/UI/HUD/IHUDManager.h"
#include "Runtime/Gameplay/UI/Util/ITapOutsideUIService.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeZoneViewModel.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Util/Extensions/SumExtensions.h"

namespace fenceline {

namespace {

// The scale the upgrade panel opens from and shrinks to, a hundredth of its full size.
constexpr float FOLDED_SCALE = 0.01f;

} // namespace

void UpgradeWidgetBase::OnCreate() {
    BaseWidget::OnCreate();
    // Both panels start hidden, until a derived widget or OnShow switches one on.
    SetEnableUpgradeContainer(false);
    _panels.buyZoneContainer->Object().SetActive(false);
    _panels.buyZoneButton->PressButtonEvent.Subscribe(this, &UpgradeWidgetBase::OnPressBuyZone);
    _panels.buyUpgradeButton->PressButtonEvent.Subscribe(this, &UpgradeWidgetBase::OnPressUpgradeZone);
}

void UpgradeWidgetBase::PreInit(IObjectResolver& resolver) {
    _resolver = &resolver;
    _rootCanvas = &resolver.Resolve<IHUDManager>().RootCanvas();
    resolver.Resolve<ITapOutsideUIService>().OnTapOutsideEvent.Subscribe(this,
                                                                         &UpgradeWidgetBase::OnPressOutsideUIElement);
}

// The number of stars belongs to the zone, so it is set here, ahead of the first DrawValues that
// fills them.
void UpgradeWidgetBase::Bind(IUpgradeZoneViewModel& zone) {
    _zone = &zone;
    _panels.progressBar->SetProgressImmediately(zone.Progress());
    _panels.starsProgressBar->ResizeElementsCount(zone.ProgressStarCount());
}

// Falls back to the origin while no zone is bound.
Vector3 UpgradeWidgetBase::TargetPoint() const { return _zone ? _zone->WidgetPoint() : Vector3{}; }

Transform& UpgradeWidgetBase::BuyUpgButtonTransform() const { return _panels.buyUpgradeButton->GetTransform(); }

Transform& UpgradeWidgetBase::OpenButtonTransform() const { return _panels.buyZoneButton->GetTransform(); }

bool UpgradeWidgetBase::IsUpgradePanelShown() const { return _panels.upgradeContainer->Object().IsActiveSelf(); }

bool UpgradeWidgetBase::IsBuyPanelShown() const { return _panels.buyZoneContainer->Object().IsActiveSelf(); }

void UpgradeWidgetBase::DrawValues() {
    using SumExtensions::GetPriceCoins;
    _panels.level->SetText(fmt::format("Level {}", _zone->CurrentLevel()));
    _panels.upgradeTitle->SetText(_zone->Title());
    _panels.buyTitle->SetText(_zone->Title());
    _panels.upgradeCost->SetText(_zone->IsMaxLevel() ? "MAX" : GetPriceCoins(_zone->UpgradeCost()));
    _panels.buyZoneCost->SetText(GetPriceCoins(_zone->BuyCost()));
    // The "g" format drops trailing zeros: 3.0 reads "3s" and 2.5 reads "2.5s".
    _panels.craftTime->SetText(fmt::format("<sprite=1> {:g}s", _zone->CraftTime()));

    _panels.progressBar->SetProgress(_zone->LocalThresholdProgress());
    _panels.starsProgressBar->SetProgress(_zone->Progress());
    _panels.buyUpgradeButton->SetInteractable(_zone->IsCanUpgrade());
    _panels.buyZoneButton->SetInteractable(_zone->IsCanBuyZone());
}

void UpgradeWidgetBase::OnShow() {
    SetEnableUpgradeContainer(true);
    // Showing a panel that already counts as shown replays neither the animation nor the sound.
    if (std::exchange(_isActive, true))
        return;
    Transform& panel = _panels.upgradeContainer->GetTransform();
    // A shrink may still be running after OnHide. Left alone, its completion would switch the
    // reopened panel off.
    _sec.Kill();
    panel.SetLocalScale(FOLDED_SCALE);
    _sec = Tweens::Scale(panel, 1, 0.1f).SetEase(Ease::InOutCirc);
    AudioManager::Instance().PlayOpenWindowSound();
}

void UpgradeWidgetBase::OnHide() {
    // When the panel doesn't count as shown, it is switched off at once and in silence, even in
    // the middle of a shrink.
    if (!std::exchange(_isActive, false)) {
        SetEnableUpgradeContainer(false);
        return;
    }
    Transform& panel = _panels.upgradeContainer->GetTransform();
    _sec.Kill();
    panel.SetLocalScale(1);
    _sec = Tweens::Scale(panel, FOLDED_SCALE, 0.05f).SetEase(Ease::InOutCirc).OnComplete([this, &panel] {
        // Back to full size before it is switched off, so that SetEnableUpgradeContainer alone can
        // later show it unfolded.
        panel.SetLocalScale(1);
        SetEnableUpgradeContainer(false);
    });
    AudioManager::Instance().PlayCloseWindowSound();
}

void UpgradeWidgetBase::SetEnableUpgradeContainer(bool isActive) {
    _panels.upgradeContainer->Object().SetActive(isActive);
}

void UpgradeWidgetBase::SetEnableBuyZoneContainer(bool isActive) {
    // A redraw leaves an open panel open, where switching it off and on again would play the close and the open sound
    // at every change of the balance, which comes with every coin that lands while the player is deciding.
    if (isActive == IsBuyPanelShown())
        return;
    if (isActive)
        AudioManager::Instance().PlayOpenWindowSound();
    else
        AudioManager::Instance().PlayCloseWindowSound();
    _panels.buyZoneContainer->Object().SetActive(isActive);
}

// Works out how far the upgrade panel would stick out past the side of the screen and shifts the
// shared root back by that much. Say the canvas and the safe area are both 1000 wide at scale 1,
// and the panel is 300 wide. At x = 400 the reach is 400 + 150 = 550, which is over 500, so the
// root moves by -50; at x = -400 it moves by +50. At x = 100 the reach is 250 and the shift is 0,
// which also undoes an earlier one.
void UpgradeWidgetBase::CalculatePositionByScreenWidth() {
    const Rect safeArea = Screen::Get().SafeArea();
    const float canvasScale = _rootCanvas->GetTransform().Scale().x; // Pixels to a canvas unit.
    const float x = RectTransform::Of(Object()).AnchoredPosition().x;
    const float reach = std::abs(x) + _panels.upgradeContainer->Size().x / 2;
    const bool isClipped = canvasScale * reach > safeArea.Size().x / 2;
    const float overhang = isClipped ? reach - _rootCanvas->GetRect().Size().x / 2 : 0;
    _panels.bigWindowsRoot->SetAnchoredPosition(
        {x >= 0 ? -overhang : overhang, _panels.bigWindowsRoot->AnchoredPosition().y});
}

// Asks for the largest index there is, so the siblings needn't be counted.
void UpgradeWidgetBase::SetLastSiblingIndex() { GetTransform().SetSiblingIndex(std::numeric_limits<int>::max()); }

void UpgradeWidgetBase::OnPressBuyZone() {
    if (_zone->TryBuyZone())
        PlayCoinVFX(OpenButtonTransform().Position());
}

void UpgradeWidgetBase::OnPressUpgradeZone() {
    if (_zone->TryBuyUpgrade())
        PlayCoinVFX(BuyUpgButtonTransform().Position());
}

void UpgradeWidgetBase::OnPressOutsideUIElement() {
    // Taps are heard from PreInit on, which can be before Bind has set a zone.
    if (_zone)
        _zone->TryHideWidget();
}

void UpgradeWidgetBase::PlayCoinVFX(const Vector3& position) {
    _resolver->Resolve<IVfxSpawner>().PlayAnyVfxOnUI(VFXType::UI_ExpCoin, position, nullptr);
}

} // namespace fenceline
