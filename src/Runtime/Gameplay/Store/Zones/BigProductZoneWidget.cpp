/*
 * Keeps a zone's large panel in step with its model. Init subscribes, draws once and lists the
 * recipe in both the buy and the upgrade containers. After that, each state change picks between
 * the buy container for a closed zone and the upgrade view for an opened one, then redraws the
 * values.
 */
#include "Runtime/Gameplay/Store/Zones/BigProductZoneWidget.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/Store/Zones/ResourceUIView.h"
#include "Runtime/Gameplay/UI/Elements/WidgetBonusItemContainer.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void BigProductZoneWidget::Init(IProductZoneModel& model, IItemGenerator& itemGenerator) {
    _model = &model;
    Bind(model);
    model.ChangeStateEvent.Subscribe(this, &BigProductZoneWidget::OnBigViewStateUpdate);
    model.AddUpgradeBonusEvent.Subscribe(this, &BigProductZoneWidget::OnAddUpgradeBonus);
    // The event only reports later changes, so the present state is drawn by hand.
    OnBigViewStateUpdate();
    ListRecipe(*_authored.buyResourceViewContainer, itemGenerator);
    ListRecipe(*_authored.upgradeResourceViewContainer, itemGenerator);
}

void BigProductZoneWidget::OnBigViewStateUpdate() {
    CalculatePositionByScreenWidth();

    const bool isMenuShown = _model->MenuState() == UpgradeZoneState::ShowMenu;
    SetEnableBuyZoneContainer(isMenuShown && !_model->IsOpened());
    if (!_model->IsOpened()) {
        if (isMenuShown)
            SetLastSiblingIndex();
    } else if (!isMenuShown) {
        // Bonus lines are cleared as the menu closes, so old ones don't show at the next opening.
        _authored.bonusContainer->OnClear();
        OnHide();
    } else if (_model->IsCanShowUpgMenu() && _model->IsOpenViewProcessCompleted()) {
        // If the menu is asked for while either condition fails, the panel is neither shown nor
        // hidden, and the next state change decides again.
        OnShow();
    }

    DrawValues();
    _authored.weaponDamageValue->SetText(fmt::format("<sprite=2> {}", _model->WeaponDamage()));
}

void BigProductZoneWidget::OnAddUpgradeBonus(IProductZoneModel& model,
                                             const std::vector<UpgradeBonusLine>& lines) const {
    // Lines that arrive while the menu is hidden are dropped, not kept for later.
    if (model.MenuState() == UpgradeZoneState::HideMenu)
        return;
    for (const UpgradeBonusLine& line : lines)
        _authored.bonusContainer->ShowItem(line.Title, line.Description);
}

void BigProductZoneWidget::ListRecipe(Transform& container, IItemGenerator& itemGenerator) const {
    for (const Transform* child : container.Children())
        child->Object().Destroy();
    for (const auto& [resource, amount] : _model->ResourcesForProduction())
        itemGenerator.CreateResourceUiView(container).SetView(
            ResourceUIView::IconOf(*_authored.resourceConfig, resource), amount, false);
}

} // namespace fenceline
