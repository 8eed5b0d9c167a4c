/*
 * Keeps an upgrade record for each location and links the current one to a single shop worker.
 */
#pragma once

#include "Runtime/Data/Persistent/GameStateData.h"
#include "Runtime/Services/SaveLoad/DataServices/IUpgradeDataService.h"

namespace fenceline {

class IPlayerDataService;

class UpgradeDataService final : public IUpgradeDataService {
public:
    explicit UpgradeDataService(IPlayerDataService& playerDataService) : _playerDataService(playerDataService) {}

    void RegisterDataWorker(IUpgradeDataWorker& worker) override;
    // Changes the record only; the worker isn't called.
    void SetDataToDefault() override { Current() = {}; }

    /// Asks the shop for its list first.
    const std::map<int, UpgradeServiceData>& GetData();
    // Has to come before a worker registers, since registering reads the current record.
    void SetData(std::map<int, UpgradeServiceData> data) { _data = std::move(data); }

private:
    // Throws std::out_of_range when the location has no record.
    UpgradeServiceData& Current();

    IPlayerDataService& _playerDataService;
    std::map<int, UpgradeServiceData> _data;
    // Not owned; a later registration replaces it.
    IUpgradeDataWorker* _worker = nullptr;
};

} // namespace fenceline
