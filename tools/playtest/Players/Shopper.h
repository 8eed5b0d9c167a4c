#pragma once

#include "Engine/Core/Math.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace fenceline {

class Hand;
class Session;
class UpgradableZoneBase;
class UpgradeMenuViewController;

/// A player's spending: it saves up for the best buy, or the cheapest one, and goes and buys it.
class Shopper {
public:
    /// A zone or mine to buy or raise, or else an item of the shop.
    struct Wish {
        UpgradableZoneBase* zone = nullptr;
        int itemId = 0;
        int price = 0;
        float appeal = 0;      ///< What it is worth for each coin.
        bool isMarked = false; ///< Its price is unknown, but the screen marks it as affordable.
    };

    /// A thrifty shopper takes whatever is cheapest, useful or not, as soon as it can pay. One that sees only the screen
    /// chooses among the prices that it has seen, and what the screen marks as affordable.
    Shopper(Session& session, Hand& hand, bool isThrifty, bool seesOnlyTheScreen)
        : _session(session), _hand(hand), _isThrifty(isThrifty), _seesOnlyTheScreen(seesOnlyTheScreen) {}

    /// At each look: notes the prices on the screen.
    void Look();
    /// Empty when everything is bought.
    std::optional<Wish> BestBuy() const;
    /// With this much in hand, spending it comes before picking up more.
    bool IsFlush() const;
    /// At a look: one step towards the best buy. False when it can't be afforded yet.
    bool Act();
    /// Opens the panel of a zone or mine in view whose price it doesn't know, to read it. False when there is none.
    bool Inspect();
    /// Drags the map towards the zone or mine seen before that has been out of sight the longest, if that is long enough
    /// for it to have changed, or else towards ground of the yard not yet seen. False when all are known well enough.
    bool LookAround();
    /// The shop has been fully open long enough for its rows to take a press.
    bool IsShopSettled(const UpgradeMenuViewController& shop);
    /// Buys from the open shop, or else closes it.
    void ActInShop(const UpgradeMenuViewController& shop);
    void LeaveShop(const UpgradeMenuViewController& shop);

private:
    /// A zone or mine as it last was on the screen.
    struct SeenZone {
        double seenAt = 0;
        bool isOpened = false;
        int level = 0;
        bool isDone = false; ///< Open at its highest level.
        float appeal = 0;
        std::optional<int> price; ///< For that state, once its panel has shown it.
    };
    using Place = std::tuple<float, float, float>;

    static Place PlaceOf(const UpgradableZoneBase& zone);
    /// As it is now, with its price still to be read.
    SeenZone Seen(const UpgradableZoneBase& zone) const;
    /// A zone's price, as far as the player knows it.
    std::optional<int> KnownPrice(const UpgradableZoneBase& zone) const;
    /// Its badge is on the screen.
    bool IsMarked(const UpgradableZoneBase& zone) const;
    /// Pans a screen's breadth towards the ground that it has seen least of. False when it has seen the yard.
    bool Sweep();
    /// Drags the shop's list to bring that point of it towards its middle.
    void ScrollShop(const UpgradeMenuViewController& shop, float y);
    std::optional<Wish> AffordableWish() const;
    float AppealOf(const UpgradableZoneBase& zone) const;
    bool IsAskedByQuest(const UpgradableZoneBase& zone) const;
    void BuyZone(UpgradableZoneBase& zone);

    Session& _session;
    Hand& _hand;
    const bool _isThrifty;
    const bool _seesOnlyTheScreen;
    // Seen at the looks, in this location.
    int _location = -1;
    std::map<Place, SeenZone> _zones;
    std::map<int, int> _itemPrices;      ///< By the item's ID.
    std::vector<Vector3> _viewsSeen;     ///< The ground under the screen's middle, and where a sweep has pulled it to.
    std::optional<double> _shopOpenedAt; ///< Fully.
    bool _isShopMarked = false;          ///< Its button had a badge at the last look at it.
};

} // namespace fenceline
