#pragma once

#include <optional>

namespace fenceline {

class Hand;
class Session;
class UpgradableZoneBase;
class UpgradeMenuViewController;

/// The sensible player's spending: it saves up for the best buy, and goes and buys it.
class Shopper {
public:
    /// A zone or mine to buy or raise, or else an item of the shop.
    struct Wish {
        UpgradableZoneBase* zone = nullptr;
        int itemId = 0;
        int price = 0;
        float appeal = 0; ///< What it is worth for each coin.
    };

    Shopper(Session& session, Hand& hand) : _session(session), _hand(hand) {}

    /// Empty when everything is bought.
    std::optional<Wish> BestBuy() const;
    /// With this much in hand, spending it comes before picking up more.
    bool IsFlush() const;
    /// One step towards the best buy. False when it can't be afforded yet.
    bool Act();
    /// Buys from the open shop, or else closes it.
    void ActInShop(const UpgradeMenuViewController& shop);

private:
    std::optional<Wish> AffordableWish() const;
    float AppealOf(const UpgradableZoneBase& zone) const;
    bool IsAskedByQuest(const UpgradableZoneBase& zone) const;
    void BuyZone(UpgradableZoneBase& zone);

    Session& _session;
    Hand& _hand;
};

} // namespace fenceline
