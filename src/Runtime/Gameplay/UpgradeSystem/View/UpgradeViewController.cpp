/*
 * Shows one submenu of the upgrade panel at a time and passes the model's state changes on to all
 * of them. `BindData` fills the tabs and subscribes to the model and the buttons, and `Clear`
 * undoes those subscriptions. A press on a tab leads to `OnShowTabView`, and a change in the model
 * to `OnStateUpdate`. `Init` has to come before `BindData`, which hands the resolver to the
 * submenus.
 */
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewController.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Configs/UpgradeViewConfig.h"
#include "Runtime/Gameplay/UI/Elements/TabUIButton.h"
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/SubmenuViewControllerBase.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

void UpgradeViewController::BindData(IUpgradeManagerViewModel& model) {
    // Without this, a second binding would leave the panel subscribed to the old model as well.
    Clear();
    _model = &model;
    Object().SetActive(true);

    for (const auto& [viewType, button, controller] : _authored.submenus) {
        const UpgradeView& view = GetFirst(_authored.config->Items, &UpgradeView::Type, viewType);
        controller->BindData(*_authored.config, *_resolver, model);
        controller->HideView();
        button->SetIcon(view.Icon);
        button->SetTitle(view.Title);
        button->OnPressEvent.Subscribe(this, &UpgradeViewController::OnShowTabView);
    }
    model.UpdateStateEvent.Subscribe(this, &UpgradeViewController::OnStateUpdate);
    // `at` throws when there are fewer than two submenus.
    OnShowTabView(*_authored.submenus.at(1).Button);
}

void UpgradeViewController::Clear() {
    // `_model` doubles as the mark of being bound, so a repeated call does nothing.
    if (!_model)
        return;
    std::exchange(_model, nullptr)->UpdateStateEvent.Unsubscribe(this);
    for (const SubMenu& submenu : _authored.submenus)
        submenu.Button->OnPressEvent.Unsubscribe(this);
    Object().SetActive(false);
}

void UpgradeViewController::OnShowTabView(TabUIButton& selectedTab) {
    for (const SubMenu& submenu : _authored.submenus) {
        if (submenu.Button == &selectedTab) {
            submenu.Button->ActiveMode();
            submenu.Controller->ShowView();
        } else {
            submenu.Button->DisableMode();
            submenu.Controller->HideView();
        }
    }
}

void UpgradeViewController::OnStateUpdate(IUpgradeManagerViewModel& model, UpgradeDataType dataType) {
    for (const SubMenu& submenu : _authored.submenus) {
        // A submenu that returns false keeps the alert it had.
        if (!submenu.Controller->TryUpdateData(model, dataType))
            continue;
        const auto [any, count] = submenu.Controller->GetAlertData();
        submenu.Button->SetActiveAlert(any, count);
    }
}

} // namespace fenceline
