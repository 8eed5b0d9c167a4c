#pragma once

#include "Runtime/Gameplay/Characters/Upgrade/IUpgradeCharacterModel.h"

namespace fenceline {

class IObjectResolver;
class IStoreInfo;

/// The model of the upgrade panel's "Sellers" row.
class UpgradeCharacterManager final : public IUpgradeCharacterModel {
public:
    explicit UpgradeCharacterManager(IObjectResolver& resolver) : _resolver(resolver) {}

    /// After the store has been set up.
    void Init();
    std::vector<UpgradeCharacterData> Data() const override;
    void TryBuyUpgrade(UpgradeCharacterType type) override;
    void TryBuySeller();

private:
    IObjectResolver& _resolver;
    IStoreInfo* _storeInfo = nullptr;
};

} // namespace fenceline
