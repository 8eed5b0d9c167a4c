/*
 * Passes the shop's list between the current location's record and the worker: out on registering,
 * back before a save.
 */
#include "Runtime/Services/SaveLoad/DataServices/UpgradeDataService.h"

#include "Runtime/Services/SaveLoad/DataServices/IPlayerDataService.h"

namespace fenceline {

void UpgradeDataService::RegisterDataWorker(IUpgradeDataWorker& worker) {
    _worker = &worker;
    worker.SetData(Current().AvailableUpgradeItems);
}

const std::map<int, UpgradeServiceData>& UpgradeDataService::GetData() {
    // Without an active worker, the list already in the record is the one returned.
    if (_worker && _worker->IsActive())
        Current().AvailableUpgradeItems = _worker->GetData();
    return _data;
}

UpgradeServiceData& UpgradeDataService::Current() { return _data.at(_playerDataService.CurrentLocationIndex()); }

} // namespace fenceline
