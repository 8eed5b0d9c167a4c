#pragma once

#include <optional>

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
        float appeal = 0; ///< What it is worth for each coin.
    };

    /// A thrifty shopper takes whatever is cheapest, useful or not, as soon as it can pay.
    Shopper(Session& session, Hand& hand, bool isThrifty) : _session(session), _hand(hand), _isThrifty(isThrifty) {}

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
    const bool _isThrifty;
};

} // namespace fenceline
