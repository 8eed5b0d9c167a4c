#pragma once

#include "Engine/Core/Event.h"

namespace fenceline {

/// The coin balance, for the views that show it.
class IStatsViewModel {
public:
    virtual ~IStatsViewModel() = default;

    virtual int CurrencyAmount() const = 0;

    /// Carries the new balance.
    Event<IStatsViewModel&, int> ChangeCurrencyAmountEvent;
};

/// The wallet over the current location's coins.
class IStatsService : public IStatsViewModel {
public:
    /// A sum of 0 or less adds nothing, but the listeners still hear of it.
    virtual void AddMoney(int sum) = 0;
    /// False, with nothing changed, when the balance is short or the sum is 0 or less.
    virtual bool TrySpendMoney(int sum) = 0;
    virtual bool IsHasMoney(int upgradeCost) const = 0;
    virtual void Clear() = 0;
};

} // namespace fenceline
