/*
 * Binds a panel to its view model and lays it out again on each state change.
 */
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/ResourceSourceWidget.h"

#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSourceViewModel.h"

namespace fenceline {

void ResourceSourceWidget::Init(IResourceSourceViewModel& model) {
    _model = &model;
    Bind(model);
    _itemIcon.SetSprite(model.ProductIcon());
    model.ChangeStateEvent.Subscribe(this, &ResourceSourceWidget::OnStateUpdate);
    // The event reports later changes, so the first state has to be drawn by hand.
    OnStateUpdate();
}

void ResourceSourceWidget::OnStateUpdate() {
    if (!_model->IsOpened())
        SetLastSiblingIndex();
    CalculatePositionByScreenWidth();

    const bool isMenuShown = _model->MenuState() == UpgradeZoneState::ShowMenu;
    // The buy zone needs both a shown menu and an unopened source; once opened, OnShow and OnHide
    // follow the menu instead.
    SetEnableBuyZoneContainer(isMenuShown && !_model->IsOpened());
    if (_model->IsOpened()) {
        if (isMenuShown)
            OnShow();
        else
            OnHide();
    }
    DrawValues();
}

} // namespace fenceline
