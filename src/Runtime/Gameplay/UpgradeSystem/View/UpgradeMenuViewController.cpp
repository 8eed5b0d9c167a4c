/*
 * Runs the shop window: it lists the model's items as rows, refreshes them when the model changes
 * and swaps a bought row for a coin effect. PostInit ties the window to a model and OnClose lets
 * it go, so the window needs a new PostInit before it can show items again.
 */
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemViewModel.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void UpgradeMenuViewController::OnCreate() {
    UIWindowBase::OnCreate();
    _authored.closePanelBG->ClickEvent.Subscribe(this, [this] {
        if (CanClose())
            Close(true);
    });
    // Clears out the children that the content starts with, so only rows made by RowOf remain.
    for (const Transform* child : _authored.content->Children())
        child->Object().Destroy();
}

void UpgradeMenuViewController::OnInit() {
    _authored.bg->SetOffsetMax({_authored.bg->OffsetMax().x, Screen::Get().Size().y});
}

void UpgradeMenuViewController::PostInit(IUpgradeItemViewModel& model) {
    _model = &model;
    model.UpdateModelEvent.Subscribe(this, &UpgradeMenuViewController::InitData);
    InitData();
}

void UpgradeMenuViewController::OnShowWindow() {
    if (!_model)
        return;
    InitData();
    AudioManager::Instance().PlayOpenWindowSound();
}

void UpgradeMenuViewController::OnClose() {
    if (!_model)
        return;
    // Forgets the model as well as the subscription, so a press that comes after closing finds
    // null and does nothing.
    std::exchange(_model, nullptr)->UpdateModelEvent.Unsubscribe(this);
    AudioManager::Instance().PlayCloseWindowSound();
}

void UpgradeMenuViewController::InitData() {
    _authored.competedMsg->SetActive(_model->IsAllUpgradesCompleted());
    // Refills the rows that exist and makes the ones that don't. Rows are taken away only in
    // OnBought.
    for (const auto& [isAvailable, data] : _model->GetElements()) {
        const UpgradeItemBase& item = *data->Item;
        RowOf(data->ID).SetData(data->ID, item.Icon, item.Title, item.Description, data->Price, isAvailable);
    }
}

UpgradeViewItem& UpgradeMenuViewController::RowOf(int id) {
    if (const auto found = std::ranges::find(_viewItems, id, &UpgradeViewItem::ID); found != _viewItems.end())
        return **found;
    UpgradeViewItem& row = Resolver().Resolve<IItemGenerator>().GetUpgradeViewItem(*_authored.content);
    row.PressBuyButtonEvent.Subscribe(this, &UpgradeMenuViewController::OnPressBuyElement);
    _viewItems.push_back(&row);
    return row;
}

void UpgradeMenuViewController::OnPressBuyElement(UpgradeViewItem& row) {
    // The row leaves the list only through the callback, so a purchase that doesn't call it
    // changes nothing here.
    if (_model)
        _model->TryBuyItem(row.ID(), [this, &row] { OnBought(row); });
}

void UpgradeMenuViewController::OnBought(UpgradeViewItem& row) {
    Resolver().Resolve<IVfxSpawner>().PlayAnyVfxOnUI(VFXType::UI_ExpCoin, row.BuyButtonPosition());
    // The row goes back to the pool and may be handed out again. RowOf subscribes to each row it
    // gets, so a handler left on would answer one press twice.
    row.PressBuyButtonEvent.Unsubscribe(this);
    row.Reclaim();
    // Without this, RowOf could still find the returned row by its ID and refill it.
    std::erase(_viewItems, &row);
    AudioManager::Instance().PlayCollectCoinsSound();
}

} // namespace fenceline
