#pragma once

#include "Runtime/Gameplay/Resources/IStatsService.h"

namespace fenceline {

class ILocationDataService;

/// Keeps no balance of its own: that is the current location's record.
class StatsService final : public IStatsService {
public:
    explicit StatsService(ILocationDataService& locationDataService) : _locationDataService(locationDataService) {}

    int CurrencyAmount() const override;
    void AddMoney(int sum) override;
    bool TrySpendMoney(int sum) override;
    bool IsHasMoney(int upgradeCost) const override { return CurrencyAmount() >= upgradeCost; }
    void Clear() override {}

private:
    ILocationDataService& _locationDataService;
};

} // namespace fenceline
