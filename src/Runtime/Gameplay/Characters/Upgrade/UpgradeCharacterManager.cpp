/*
 * Presents the store's sellers as a single upgrade row and hands purchases on to the store. The
 * store keeps the count and the limit; nothing is cached here, so `Data` reads them afresh at each
 * call. `Init` must have run before either is used.
 */
#include "Runtime/Gameplay/Characters/Upgrade/UpgradeCharacterManager.h"

#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"

namespace fenceline {

void UpgradeCharacterManager::Init() { _storeInfo = _resolver.Resolve<CustomDI>().Resolve<IStoreInfo>(); }

std::vector<UpgradeCharacterData> UpgradeCharacterManager::Data() const {
    const int count = _storeInfo->SellerCount();
    const int max = _storeInfo->MaxSellerCount();
    // Progress starts from the first seller: with a maximum of 5, 1 seller gives 0 and 3 give 0.5.
    return {{.Type = UpgradeCharacterType::BUY_SELLER,
             .Cost = 1,
             .UpgradeLevel = count,
             .Progress = InverseLerp(1, static_cast<float>(max), static_cast<float>(count)),
             .Title = "Sellers",
             .Description = fmt::format("{0}/{1}", count, max),
             .IsCanUpgrade = _storeInfo->IsCanBuySeller(),
             .IsFullUpgrade = _storeInfo->IsMaxSellerCount()}};
}

void UpgradeCharacterManager::TryBuyUpgrade(UpgradeCharacterType type) {
    if (type == UpgradeCharacterType::BUY_SELLER)
        TryBuySeller();
}

void UpgradeCharacterManager::TryBuySeller() { _storeInfo->TryBuySeller(); }

} // namespace fenceline
