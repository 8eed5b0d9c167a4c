#include "playtest/Players/Shopper.h"

#include "Engine/UI/ScrollList.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/QuestSystem/IQuestManager.h"
#include "Runtime/Gameplay/QuestSystem/QuestItemBase.h"
#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerBase.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemViewModel.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeWidgetBase.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"
#include "Runtime/Gameplay/UpgradeSystem/ZoneLockWidget.h"
#include "playtest/Players/Hand.h"
#include "playtest/ScreenPoints.h"
#include "playtest/Session.h"

namespace fenceline {
namespace {

// What a player would give for each, as multiples of a weapon's next level.
constexpr float NEW_ZONE_WORTH = 3;
constexpr float NEEDED_MINE_WORTH = 8;
constexpr float MINE_LEVEL_WORTH = 0.45f;
constexpr float HIRE_WORTH = 2.5f;
constexpr float MODIFIER_WORTH = 1.3f;
constexpr float QUEST_BONUS = 2.5f;

template <class Quest>
bool NamesProduct(const QuestItemBase& item, const ProductZone* zone) {
    const auto* quest = dynamic_cast<const Quest*>(&item);
    return quest && zone && quest->Product == zone->MyProduct();
}

template <class Widget>
Widget* WidgetOf(const Session& session, const UpgradableZoneBase& zone) {
    for (Widget* widget : session.FindAll<Widget>())
        if (widget->TargetPoint() == zone.WidgetPoint())
            return widget;
    return nullptr;
}

} // namespace

std::optional<Shopper::Wish> Shopper::BestBuy() const {
    std::optional<Wish> best;
    const auto consider = [this, &best](Wish wish, float worth) {
        worth = _isThrifty ? std::min(worth, 1.0f) : worth;
        wish.appeal = worth / static_cast<float>(std::max(wish.price, 1));
        if (worth > 0 && (!best || wish.appeal > best->appeal))
            best = wish;
    };
    for (UpgradableZoneBase* zone : _session.FindAll<UpgradableZoneBase>())
        consider({.zone = zone, .price = zone->IsOpened() ? zone->UpgradeCost() : zone->BuyCost()},
                 AppealOf(*zone) * (!_isThrifty && IsAskedByQuest(*zone) ? QUEST_BONUS : 1));

    const bool isStoreFull = _session.GetInLocation<IStoreInfo>().IsMaxSellerCount();
    for (const auto& [isAvailable, item] : _session.Get<IUpgradeItemViewModel>().GetElements())
        if (const UpgradeItemType type = item->Item->ItemType(); type != UpgradeItemType::BUY_SELLER || !isStoreFull)
            consider({.itemId = item->ID, .price = item->Price},
                     type == UpgradeItemType::BUY_MODIFIER ? MODIFIER_WORTH : HIRE_WORTH);
    return best;
}

bool Shopper::IsFlush() const {
    const std::optional<Wish> wish = BestBuy();
    return wish && _session.Get<IStatsService>().IsHasMoney(_isThrifty ? wish->price : wish->price * 3 / 2);
}

bool Shopper::Act() {
    const std::optional<Wish> wish = AffordableWish();
    if (!wish)
        return false;
    if (!wish->zone)
        return _hand.Press(_session.GetInLocation<IHudButtonsController>().UpgradeMenuButton());
    BuyZone(*wish->zone);
    return true;
}

void Shopper::ActInShop(const UpgradeMenuViewController& shop) {
    const std::optional<Wish> wish = AffordableWish();
    const std::vector<UpgradeViewItem*> rows = shop.AllItems();
    const auto row = wish && !wish->zone ? std::ranges::find(rows, wish->itemId, &UpgradeViewItem::ID) : rows.end();
    if (row == rows.end()) {
        _hand.Press(shop.Object().GetChild("CloseButton").GetComponent<UIButton>());
        return;
    }
    const auto& button = (*row)->Object().GetInChildren<UIButton>();
    if (_hand.Press(button))
        return;
    // By the rows' icons, where there is nothing to press by mistake.
    const Rect list = shop.Object().GetInChildren<ScrollList>().GetRect().WorldRect();
    const Vector2 grip{list.min.x + 100, list.Center().y};
    const float pull =
        std::clamp(grip.y - ScreenPointOf(button.Object()).y, list.Size().y * -0.45f, list.Size().y * 0.45f);
    _hand.Drag(grip, grip + Vector2{0, pull}, 0.3f);
}

std::optional<Shopper::Wish> Shopper::AffordableWish() const {
    const std::optional<Wish> wish = BestBuy();
    return wish && _session.Get<IStatsService>().IsHasMoney(wish->price) ? wish : std::nullopt;
}

float Shopper::AppealOf(const UpgradableZoneBase& zone) const {
    if (zone.IsOpened() && zone.IsMaxLevel())
        return 0;
    if (const auto* workshop = dynamic_cast<const ProductZone*>(&zone))
        return !zone.IsOpened() ? NEW_ZONE_WORTH : workshop->IsOpenViewProcessCompleted() ? 1 : 0;
    if (_isThrifty)
        return 1;

    // A mine is worth nothing until a zone of ours needs what it gives.
    const MineralResourceType resource = dynamic_cast<const ResourceSourceBase&>(zone).ResourceType();
    for (const IProductZone* workshop : _session.GetInLocation<IStoreInfo>().ProductZones())
        for (const auto& [needed, count] : workshop->GetResourcesForManufacturingProduct(workshop->MyProduct()))
            if (workshop->CurrentLevel() > 0 && needed == resource)
                return zone.IsOpened() ? MINE_LEVEL_WORTH : NEEDED_MINE_WORTH;
    return IsAskedByQuest(zone) ? 1 : 0;
}

bool Shopper::IsAskedByQuest(const UpgradableZoneBase& zone) const {
    const QuestWorkerBase* quest = _session.Get<ITutorQuestManager>().CurrentQuest();
    if (!quest || quest->IsCompleted())
        return false;
    if (const auto* mine = dynamic_cast<const ResourceSourceBase*>(&zone)) {
        const auto* levelUp = dynamic_cast<const MineLevelUpQuest*>(&quest->Item());
        return levelUp && levelUp->Resource == mine->ResourceType();
    }
    const auto* workshop = dynamic_cast<const ProductZone*>(&zone);
    const bool needsItOpen = NamesProduct<OpenFactoryQuest>(quest->Item(), workshop) ||
                             NamesProduct<CraftProductQuest>(quest->Item(), workshop);
    return NamesProduct<FactoryLevelUpQuest>(quest->Item(), workshop) || (needsItOpen && !zone.IsOpened());
}

void Shopper::BuyZone(UpgradableZoneBase& zone) {
    if (zone.IsShowInfo()) {
        const UpgradeWidgetBase& panel = *WidgetOf<UpgradeWidgetBase>(_session, zone);
        const Transform& button = zone.IsOpened() ? panel.BuyUpgButtonTransform() : panel.OpenButtonTransform();
        if (!_hand.Press(button.Object().GetComponent<UIButton>()))
            _hand.PanTo(zone.WidgetPoint());
        return;
    }
    // The panel needs room above the zone.
    const Vector3 position = zone.GetTransform().Position();
    if (!IsOnScreen(ScreenPointOf(position) + Vector2{0, 700}) ||
        !IsOnScreen(ScreenPointOf(position) - Vector2{0, 250}))
        _hand.PanTo(position);
    else if (zone.IsOpened() || !_hand.Press(WidgetOf<ZoneLockWidget>(_session, zone)->LockButton()))
        _hand.Reach(zone);
}

} // namespace fenceline
