/*
 * Leads the player to buy one particular upgrade in the shop and, in the hiring steps, on to a
 * packed box that has to be opened. OnStart must run first, as it picks the item that the later
 * checks and the row search use. GuideAsync points at the upgrade button, then at the item's row,
 * and closes the windows at the end. Its waits for the player also end when the purchase is no
 * longer possible, so a step does not hang on a tap that cannot help.
 */
#include "Runtime/Services/Tutorials/Steps/ShopSteps.h"

#include "Engine/Core/Waits.h"
#include "Engine/Engine.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollList.h"
#include "Runtime/Data/Configs/LevelConfig.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeModifierBase.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"
#include "Runtime/Services/Configs/IConfigService.h"

namespace fenceline {
namespace {

// Centres the row by adding its distance below the list's middle to the current offset. With the
// middle at y 500, the row at 300 and an offset of 40, the list scrolls to 240; a row above the
// middle gives a negative distance and scrolls back.
void ScrollIntoView(const UpgradeMenuViewController& shop, const UpgradeViewItem& row) {
    auto& list = shop.Object().GetInChildren<ScrollList>();
    const float belowMiddle = list.GetRect().WorldRect().Center().y - row.GetTransform().Position().y;
    list.ScrollTo(list.Offset() + belowMiddle);
}

void SetLayoutEnabled(const UpgradeMenuViewController& shop, bool isEnabled) {
    shop.GetLayoutGroup().SetEnabled(isEnabled);
    shop.GetContentSizeFitter().SetEnabled(isEnabled);
}

} // namespace

void ShopStepBase::OnStart() {
    const auto& items = Get<IConfigService>().GetCurrentMapConfig().UpgradeItem.Upgrades;
    const auto found = std::ranges::find_if(items, [this](const auto& element) { return IsWanted(*element.Item); });
    // Points into the current map's config, so it is valid only as long as that config is. Null
    // when the map offers no such upgrade, which IsForSale then reports as not for sale.
    _item = found == items.end() ? nullptr : &*found;
}

bool ShopStepBase::IsForSale() const { return _item && Get<IUpgradeItemService>().IsAvailableUpgradeWithID(_item->ID); }

Task<> ShopStepBase::GuideAsync(CancellationToken token) {
    TutorialStage& stage = Stage();
    stage.Clear();

    Transform& button = GetInLocation<IHudButtonsController>().UpgradeMenuButton().GetTransform();
    stage.Lift(button);
    stage.PointAtScreen([&button] { return button.Position(); }, {-50, 50});
    co_await stage.WaitForPlayerAsync(0.1f, [this] { return FindOpenShop() || !CanBuy(); }, token);

    // A second tap would land beside the window and shut it.
    stage.BlockTouches();
    co_await Delay(WindowManager::OpenDuration(), token);
    // The shop is looked up anew on each check, because it may close while it is still opening;
    // that ends the wait as well.
    co_await WaitUntil([this] { return !FindOpenShop() || FindOpenShop()->IsFullyOpened(); }, token);
    if (UpgradeMenuViewController* shop = FindOpenShop(); shop && CanBuy())
        co_await PointAtRowAsync(*shop, token);
    stage.CloseWindows();
}

// Needs an item found by OnStart, as it is dereferenced without a check.
Task<> ShopStepBase::PointAtRowAsync(UpgradeMenuViewController& shop, CancellationToken token) const {
    const std::vector<UpgradeViewItem*> rows = shop.AllItems();
    const auto found = std::ranges::find(rows, _item->ID, &UpgradeViewItem::ID);
    if (found == rows.end())
        throw std::logic_error{_item->Item->Title + " has no row in the shop"};
    const UpgradeViewItem& row = **found;
    ScrollIntoView(shop, row);

    // Or the other rows would close the gap that this one leaves.
    TutorialStage& stage = Stage();
    SetLayoutEnabled(shop, false);
    // Registered before the wait, so that relaxing the stage gives the shop its layout back
    // however the wait ended.
    stage.OnRelax([&shop] { SetLayoutEnabled(shop, true); });

    stage.Lift(row.GetTransform());
    stage.PointAtScreen([&row] { return row.BuyButtonPosition(); }, {0, -100});
    // Capturing by reference works because the coroutine's frame keeps the locals alive until this
    // await is over.
    co_await stage.WaitForPlayerAsync(
        WindowManager::OpenDuration() + 0.2f, [&] { return !shop.IsOpened() || !CanBuy(); }, token);
}

// The window list also holds closed windows, so finding the shop's type is not enough; it must be
// open too.
UpgradeMenuViewController* ShopStepBase::FindOpenShop() const {
    for (IWindow* window : Get<WindowManager>().AllCachedWindows())
        if (auto* shop = dynamic_cast<UpgradeMenuViewController*>(window); shop && shop->IsOpened())
            return shop;
    return nullptr;
}

Task<> PurchaseGunSpeedUpgradeStep::Execute(CancellationToken token) { co_await PurchaseAsync(token); }

bool PurchaseGunSpeedUpgradeStep::IsWanted(const UpgradeItemBase& item) const {
    const auto* modifier = dynamic_cast<const UpgradeModifierBase*>(&item);
    return modifier && modifier->ModifierType() == UpgradeModifierType::GUN_ATTACK_SPEED;
}

Task<> HireStepBase::Execute(CancellationToken token) {
    if (!co_await PurchaseAsync(token))
        co_return;

    Stage().BlockTouches();
    co_await Delay(WindowManager::CloseDuration(), token);
    // Looked for only after the shop has had time to close. Without a matching box the lead is
    // skipped, and the step still restores the stage.
    if (const PackedBoxController* box = TryFindBox())
        co_await LeadToAsync([box] { return box->GetTransform().Position(); }, WindowManager::CloseDuration(),
                             [box] { return box->IsOpened(); }, token);

    Stage().Restore();
    if (_lesson.secondsAfter > 0)
        co_await Delay(_lesson.secondsAfter, token);
}

bool HireStepBase::IsForSale() const {
    // The store is asked only about sellers; for other hires the first comparison ends the test.
    const bool isRefused =
        _lesson.itemType == UpgradeItemType::BUY_SELLER && !GetInLocation<IStoreInfo>().IsCanBuySeller();
    return ShopStepBase::IsForSale() && !isRefused;
}

const PackedBoxController* HireStepBase::TryFindBox() const {
    // Takes the first box in the active scene that is shown, unopened and carries the lesson's
    // label, so leftovers already opened do not count.
    for (const SceneObject* root : Engine::Current().Scenes().Active().Roots())
        for (const PackedBoxController* box : root->FindAllInChildren<PackedBoxController>())
            if (box->IsShown() && !box->IsOpened() && box->MyLabel() == _lesson.boxLabel)
                return box;
    return nullptr;
}

} // namespace fenceline
