/*
 * Picks what to spend coins on and carries the purchase out in small steps through the hand.
 * BestBuy ranks zones, mines and shop items by worth per coin, and Act moves towards the winner
 * once the coins in hand cover it: at a zone through BuyZone, or by opening the shop, where
 * ActInShop takes over. A shopper that sees only the screen ranks from _zones, _itemPrices and
 * _isShopMarked, which Look fills, so Look has to run before a choice is made. Inspect and
 * LookAround widen that knowledge by opening panels and dragging the map.
 */
#include "playtest/Players/Shopper.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/Graphic.h"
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
#include "Runtime/Gameplay/UI/Elements/SimpleAlert.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/Widget/AlertWidget.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemViewModel.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeWidgetBase.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"
#include "Runtime/Gameplay/UpgradeSystem/ZoneLockWidget.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "playtest/Players/Hand.h"
#include "playtest/ScreenPoints.h"
#include "playtest/Session.h"

namespace fenceline {
namespace {

// What a player would give for each, as multiples of a weapon's next level.
constexpr float NEW_ZONE_WORTH = 3;
// A needed mine at 80 coins has an appeal of 8 / 80 = 0.1, and so goes before a new zone at 40
// with 3 / 40 = 0.075.
constexpr float NEEDED_MINE_WORTH = 8;
constexpr float MINE_LEVEL_WORTH = 0.45f;
constexpr float HIRE_WORTH = 2.5f;
constexpr float MODIFIER_WORTH = 1.3f;
constexpr float QUEST_BONUS = 2.5f;

// The cast gives null for a quest of another kind, so a caller can try one kind after another on
// the same item.
template <class Quest>
bool NamesProduct(const QuestItemBase& item, const ProductZone* zone) {
    const auto* quest = dynamic_cast<const Quest*>(&item);
    return quest && zone && quest->Product == zone->MyProduct();
}

// Widget and zone are paired by exactly equal points, so both have to take theirs from the same
// source. Null when no widget of that type stands there.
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
    // On equal appeal the first one considered stays, so zones go before shop items. A worth of 0
    // or less is never a wish.
    const auto consider = [this, &best](Wish wish, float worth) {
        // With the cap at 1 the thrifty shopper's appeal becomes 1 / price, and the cheapest wins:
        // a new zone at 50 coins gives 0.02 and loses to a level at 40 with 0.025.
        worth = _isThrifty ? std::min(worth, 1.0f) : worth;
        // A price of 0 is divided as 1 to keep the appeal finite, while the wish keeps its real
        // price.
        wish.appeal = worth / static_cast<float>(std::max(wish.price, 1));
        if (worth > 0 && (!best || wish.appeal > best->appeal))
            best = wish;
    };
    // What is marked as affordable costs no more than is in hand, as far as the player knows.
    const int coins = _session.Get<IStatsService>().CurrencyAmount();
    for (UpgradableZoneBase* zone : _session.FindAll<UpgradableZoneBase>()) {
        const auto seen = _zones.find(PlaceOf(*zone));
        if (_seesOnlyTheScreen && seen == _zones.end())
            continue;
        // From the screen alone, the worth is the one noted at the last look, without the quest's
        // bonus. The bonus multiplies, so what is worth 0 stays out even when a quest asks for it.
        const float worth = _seesOnlyTheScreen
                                ? seen->second.appeal
                                : AppealOf(*zone) * (!_isThrifty && IsAskedByQuest(*zone) ? QUEST_BONUS : 1);
        // A price that was read goes before a badge. For a badge alone, the coins in hand stand in
        // as the highest possible price: with 200 coins, a worth of 1 gives 0.005, and the real
        // appeal can only be higher.
        if (const std::optional<int> price = KnownPrice(*zone))
            consider({.zone = zone, .price = *price}, worth);
        else if (IsMarked(*zone))
            consider({.zone = zone, .price = coins, .isMarked = true}, worth);
    }

    const bool isStoreFull = _session.GetInLocation<IStoreInfo>().IsMaxSellerCount();
    bool isAnyItemAffordable = false;
    for (const auto& [isAvailable, item] : _session.Get<IUpgradeItemViewModel>().GetElements()) {
        const UpgradeItemType type = item->Item->ItemType();
        const auto seen = _itemPrices.find(item->ID);
        // A full store has no place for another seller, so hiring is left out before its price can
        // count as affordable below.
        if ((type == UpgradeItemType::BUY_SELLER && isStoreFull) || (_seesOnlyTheScreen && seen == _itemPrices.end()))
            continue;
        const int price = _seesOnlyTheScreen ? seen->second : item->Price;
        isAnyItemAffordable |= _session.Get<IStatsService>().IsHasMoney(price);
        consider({.itemId = item->ID, .price = price},
                 type == UpgradeItemType::BUY_MODIFIER ? MODIFIER_WORTH : HIRE_WORTH);
    }
    // The shop's badge says that something in it is affordable, which none of the prices seen there explains.
    if (_seesOnlyTheScreen && _isShopMarked && !isAnyItemAffordable)
        consider({.price = coins, .isMarked = true}, HIRE_WORTH);
    return best;
}

bool Shopper::IsFlush() const {
    const std::optional<Wish> wish = BestBuy();
    // Coins have to reach one and a half times the price, in whole numbers: a price of 101 asks
    // for 303 / 2 = 151. The thrifty shopper needs just the price.
    return wish && _session.Get<IStatsService>().IsHasMoney(_isThrifty ? wish->price : wish->price * 3 / 2);
}

bool Shopper::IsShopSettled(const UpgradeMenuViewController& shop) {
    // The first call that finds the shop fully open starts the clock, and a call while it isn't
    // clears it. So this has to be called regularly, also while the shop opens or closes, or an
    // old time would count for the next opening.
    if (!shop.IsFullyOpened())
        _shopOpenedAt.reset();
    else if (!_shopOpenedAt)
        _shopOpenedAt = _session.Seconds();
    return _shopOpenedAt && _session.Seconds() >= *_shopOpenedAt + UpgradeViewItem::SETTLE_SECONDS;
}

bool Shopper::Act() {
    const std::optional<Wish> wish = AffordableWish();
    if (!wish)
        return false;
    // A wish without a zone is for the shop. This only opens it; the choice is made afresh in
    // ActInShop.
    if (!wish->zone)
        return _hand.Press(_session.GetInLocation<IHudButtonsController>().UpgradeMenuButton());
    // This may just move the map or open the panel, so a purchase can take several calls.
    BuyZone(*wish->zone);
    return true;
}

bool Shopper::Inspect() {
    if (!_seesOnlyTheScreen)
        return false;
    for (UpgradableZoneBase* zone : _session.FindAll<UpgradableZoneBase>()) {
        // Skipped are zones whose panel is already up, those at their highest level, those with a
        // known price and those out of view. As IsShowInfo is false for the rest, BuyZone can't
        // get to its branch that presses the buying button.
        if (zone->IsShowInfo() || (zone->IsOpened() && zone->IsMaxLevel()) || KnownPrice(*zone) ||
            !Hand::IsInView(zone->GetTransform().Position()))
            continue;
        BuyZone(*zone);
        return true;
    }
    return false;
}

bool Shopper::LookAround() {
    /// Long enough for a few coins to come in.
    constexpr double STALE_SECONDS = 30;
    const UpgradableZoneBase* stalest = nullptr;
    // Starting at the limit makes one comparison serve for both age and order. At 100 seconds the
    // limit is 70: a zone seen at 75 is passed over, one seen at 65 is taken, and one seen at 40
    // then replaces it.
    double stalestSeenAt = _session.Seconds() - STALE_SECONDS;
    for (const UpgradableZoneBase* zone : _session.FindAll<UpgradableZoneBase>()) {
        const auto seen = _zones.find(PlaceOf(*zone));
        if (seen != _zones.end() && seen->second.seenAt < stalestSeenAt && !seen->second.isDone) {
            stalest = zone;
            stalestSeenAt = seen->second.seenAt;
        }
    }
    if (!stalest)
        return Sweep();
    _hand.PanTo(stalest->GetTransform().Position());
    return true;
}

bool Shopper::Sweep() {
    const Vector2 size = Screen::Get().Size();
    const Vector2 middle = size * 0.5f;
    // The ground between the screen's left and right edges gives the scale, so the sweep adapts to
    // the camera's height. Without ground under both there is no scale and no sweep.
    const std::optional<Vector3> left = GroundUnder({0, middle.y});
    const std::optional<Vector3> right = GroundUnder({size.x, middle.y});
    if (!left || !right)
        return false;
    // Ground this far from every view is new.
    const float breadth = glm::distance(*left, *right) * 0.6f;
    std::optional<Vector3> newest;
    // A candidate must lie further than this from its nearest noted view. If the screen spans 20
    // units of ground, breadth is 12: a point 11 away is ignored, and one 15 away beats one 13
    // away.
    float newestGap = breadth;
    for (const Vector2& step : {Vector2{0, 0.6f}, {0, -0.6f}, {0.9f, 0}, {-0.9f, 0}}) {
        const std::optional<Vector3> point = GroundUnder(middle + step * size);
        if (!point)
            continue;
        // With no views noted yet the gap stays at the maximum, and the first point with ground
        // under it is taken.
        float gap = std::numeric_limits<float>::max();
        for (const Vector3& view : _viewsSeen)
            gap = std::min(gap, glm::distance(*point, view));
        if (gap > newestGap) {
            newest = point;
            newestGap = gap;
        }
    }
    if (!newest)
        return false;
    // The map may stop short of it, and that is worth knowing too.
    _viewsSeen.push_back(*newest);
    // The target is already noted, so an edge that the drag can't reach isn't chosen again at the
    // next sweep.
    _hand.PanTo(*newest);
    return true;
}

void Shopper::Look() {
    if (!_seesOnlyTheScreen)
        return;
    // The exchange stores the new index and hands back the old one, so the notes are cleared once
    // for each change. Places and views are bare coordinates and would mean nothing in another
    // location.
    if (const int location = _session.Get<ILocationDataService>().CurrentLocationIndex();
        std::exchange(_location, location) != location) {
        _zones.clear();
        _itemPrices.clear();
        _viewsSeen.clear();
    }
    // A view within 1 unit of a noted one isn't added, which keeps the list from growing while the
    // map stands still.
    if (const std::optional<Vector3> middle = GroundUnder(Screen::Get().Size() * 0.5f);
        middle &&
        std::ranges::none_of(_viewsSeen, [&](const Vector3& view) { return glm::distance(view, *middle) < 1; }))
        _viewsSeen.push_back(*middle);
    for (const UpgradableZoneBase* zone : _session.FindAll<UpgradableZoneBase>()) {
        if (!Hand::IsInView(zone->GetTransform().Position()))
            continue;
        const auto seen = _zones.find(PlaceOf(*zone));
        // A price belongs to one state of the zone. If it was read at level 2 and the zone is now
        // at level 3, it is dropped until the panel shows the new one.
        const bool isSame = seen != _zones.end() && seen->second.isOpened == zone->IsOpened() &&
                            seen->second.level == zone->CurrentLevel();
        SeenZone now = Seen(*zone);
        now.price = isSame ? seen->second.price : std::nullopt;
        _zones.insert_or_assign(PlaceOf(*zone), now);
    }
    // A price counts as read only when its button is the topmost thing at its own point, not
    // covered or scrolled away.
    const auto isSeen = [](const Transform& button) {
        return Hand::IsOnTop(button.Object().GetComponent<UIButton>(), ScreenPointOf(button.Object()));
    };
    for (const UpgradeWidgetBase* panel : _session.FindAll<UpgradeWidgetBase>()) {
        const auto* zone = dynamic_cast<const UpgradableZoneBase*>(panel->Zone());
        if (!zone)
            continue;
        // A panel on the screen shows its zone's state too, even when the zone itself is under the interface.
        auto seen = _zones.find(PlaceOf(*zone));
        // Replacing the entry also drops its old price, which the lines below fill in again if the
        // button can be seen.
        if (seen == _zones.end() || seen->second.isOpened != zone->IsOpened() ||
            seen->second.level != zone->CurrentLevel())
            seen = _zones.insert_or_assign(PlaceOf(*zone), Seen(*zone)).first;
        if (zone->IsOpened() && panel->IsUpgradePanelShown() && isSeen(panel->BuyUpgButtonTransform()))
            seen->second.price = zone->UpgradeCost();
        else if (!zone->IsOpened() && panel->IsBuyPanelShown() && isSeen(panel->OpenButtonTransform()))
            seen->second.price = zone->BuyCost();
    }

    const std::vector<UpgradeMenuViewController*> shops = _session.FindAll<UpgradeMenuViewController>();
    for (const UpgradeMenuViewController* shop : shops) {
        const std::vector<IUpgradeItemViewModel::Offer> offers = _session.Get<IUpgradeItemViewModel>().GetElements();
        for (const UpgradeViewItem* row : shop->AllItems()) {
            // Rows and offers are matched by ID, since nothing here ties their order together.
            const auto offer = std::ranges::find(offers, row->ID(), [](const auto& each) { return each.data->ID; });
            if (offer != offers.end() && isSeen(row->Object().GetInChildren<UIButton>().GetTransform()))
                _itemPrices[row->ID()] = offer->data->Price;
        }
    }
    // The shop's button is under the shop while it is open, and its badge is remembered from before.
    if (const HudButton& button = _session.GetInLocation<IHudButtonsController>().UpgradeMenuButton();
        shops.empty() && Hand::IsOnTop(button, ScreenPointOf(button.Object()))) {
        const SceneObject* badge = button.AlertBadge();
        const Graphic* disc = badge && badge->IsActive() ? badge->FindComponent<Graphic>() : nullptr;
        _isShopMarked = disc && Hand::IsInSight(*disc);
    }
}

void Shopper::ActInShop(const UpgradeMenuViewController& shop) {
    const std::optional<Wish> wish = AffordableWish();
    const std::vector<UpgradeViewItem*> rows = shop.AllItems();
    // A wish for a zone, or none at all, gives the end, which leads on to closing the shop.
    const auto row = wish && !wish->zone ? std::ranges::find(rows, wish->itemId, &UpgradeViewItem::ID) : rows.end();
    if (row != rows.end()) {
        const auto& button = (*row)->Object().GetInChildren<UIButton>();
        // A row whose button can't be pressed is dragged towards the middle instead, and a later
        // call presses it.
        if (!_hand.Press(button))
            ScrollShop(shop, ScreenPointOf(button.Object()).y);
        return;
    }
    // What the badge promised may be further down the list.
    if (wish && wish->isMarked && !wish->zone && !rows.empty()) {
        // Scrolling goes on over several calls until the last row's button is in the open. By then
        // Look may have read the price; if not, the shop is closed.
        const auto& last = rows.back()->Object().GetInChildren<UIButton>();
        if (const Vector2 point = ScreenPointOf(last.Object()); !Hand::IsOnTop(last, point)) {
            ScrollShop(shop, point.y);
            return;
        }
    }
    LeaveShop(shop);
}

void Shopper::LeaveShop(const UpgradeMenuViewController& shop) {
    _hand.Press(shop.Object().GetChild("CloseButton").GetComponent<UIButton>());
}

void Shopper::ScrollShop(const UpgradeMenuViewController& shop, float y) {
    // By the rows' icons, where there is nothing to press by mistake.
    const Rect list = shop.Object().GetInChildren<ScrollList>().GetRect().WorldRect();
    const Vector2 grip{list.min.x + 100, list.Center().y};
    // The drag starts at the list's centre and covers at most 45% of its height, so it ends inside
    // the list. With a height of 1000, a centre at 800 and a row at 200, the pull of 600 becomes
    // 450 and the finger stops at 1250. Further rows take more calls.
    const float pull = std::clamp(grip.y - y, list.Size().y * -0.45f, list.Size().y * 0.45f);
    _hand.Drag(grip, grip + Vector2{0, pull}, 0.3f);
}

Shopper::SeenZone Shopper::Seen(const UpgradableZoneBase& zone) const {
    return {.seenAt = _session.Seconds(),
            .isOpened = zone.IsOpened(),
            .level = zone.CurrentLevel(),
            .isDone = zone.IsOpened() && zone.IsMaxLevel(),
            .appeal = AppealOf(zone)};
}

// The coordinates serve as the key of _zones, as a tuple because a map needs an order. They are
// compared exactly, so a zone whose widget point moved would count as one not seen before.
Shopper::Place Shopper::PlaceOf(const UpgradableZoneBase& zone) {
    const Vector3 point = zone.WidgetPoint();
    return {point.x, point.y, point.z};
}

std::optional<int> Shopper::KnownPrice(const UpgradableZoneBase& zone) const {
    // A shopper not bound to the screen reads the price from the zone itself, so it is never
    // empty.
    if (!_seesOnlyTheScreen)
        return zone.IsOpened() ? zone.UpgradeCost() : zone.BuyCost();
    const auto seen = _zones.find(PlaceOf(zone));
    return seen == _zones.end() ? std::nullopt : seen->second.price;
}

bool Shopper::IsMarked(const UpgradableZoneBase& zone) const {
    for (const AlertWidget* widget : _session.FindAll<AlertWidget>())
        if (widget->TargetPoint() == zone.WidgetPoint())
            if (const SimpleAlert* badge = widget->Object().FindInChildren<SimpleAlert>())
                return Hand::IsInSight(*badge);
    return false;
}

std::optional<Shopper::Wish> Shopper::AffordableWish() const {
    const std::optional<Wish> wish = BestBuy();
    // Only the best buy is tested, which is what makes the shopper save up: with 200 coins and a
    // best buy at 300, the result is empty even if something else costs 50.
    return wish && _session.Get<IStatsService>().IsHasMoney(wish->price) ? wish : std::nullopt;
}

float Shopper::AppealOf(const UpgradableZoneBase& zone) const {
    if (zone.IsOpened() && zone.IsMaxLevel())
        return 0;
    // A level of an open workshop is the unit that the other worths are measured in. It is worth 0
    // until the opening has completed.
    if (const auto* workshop = dynamic_cast<const ProductZone*>(&zone))
        return !zone.IsOpened() ? NEW_ZONE_WORTH : workshop->IsOpenViewProcessCompleted() ? 1 : 0;
    if (_isThrifty)
        return 1;

    // A mine is worth nothing until a zone of ours needs what it gives.
    const MineralResourceType resource = dynamic_cast<const ResourceSourceBase&>(zone).ResourceType();
    // Only workshops above level 0 count, so a mine for a zone still to be bought has no worth
    // yet.
    for (const IProductZone* workshop : _session.GetInLocation<IStoreInfo>().ProductZones())
        for (const auto& [needed, count] : workshop->GetResourcesForManufacturingProduct(workshop->MyProduct()))
            if (workshop->CurrentLevel() > 0 && needed == resource)
                return zone.IsOpened() ? MINE_LEVEL_WORTH : NEEDED_MINE_WORTH;
    // A mine that no workshop needs can still be wanted for a quest.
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
    // Opening and crafting quests need the workshop open and no more, so they stop asking once it
    // is. A level quest asks for it either way.
    const bool needsItOpen = NamesProduct<OpenFactoryQuest>(quest->Item(), workshop) ||
                             NamesProduct<CraftProductQuest>(quest->Item(), workshop);
    return NamesProduct<FactoryLevelUpQuest>(quest->Item(), workshop) || (needsItOpen && !zone.IsOpened());
}

void Shopper::BuyZone(UpgradableZoneBase& zone) {
    if (zone.IsShowInfo()) {
        const UpgradeWidgetBase& panel = *WidgetOf<UpgradeWidgetBase>(_session, zone);
        const Transform& button = zone.IsOpened() ? panel.BuyUpgButtonTransform() : panel.OpenButtonTransform();
        // When the button can't be pressed, the map moves to the panel and a later call tries
        // again.
        if (!_hand.Press(button.Object().GetComponent<UIButton>()))
            _hand.PanTo(zone.WidgetPoint());
        return;
    }
    // The panel needs room above the zone.
    const Vector3 position = zone.GetTransform().Position();
    // The points 700 above and 250 below the zone must both be on the screen: a zone at a height
    // of 1300 needs 1050 to 2000. Otherwise this call only moves the map.
    if (!IsOnScreen(ScreenPointOf(position) + Vector2{0, 700}) ||
        !IsOnScreen(ScreenPointOf(position) - Vector2{0, 250}))
        _hand.PanTo(position);
    else if (zone.IsOpened() || !_hand.Press(WidgetOf<ZoneLockWidget>(_session, zone)->LockButton()))
        _hand.Reach(zone);
}

} // namespace fenceline
