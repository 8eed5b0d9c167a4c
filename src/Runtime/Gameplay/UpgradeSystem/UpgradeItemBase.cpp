/*
 * Reads a shop item from JSON into a shared pointer to its base, choosing the concrete class by
 * the node's key.
 */
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemBase.h"

#include "Runtime/Data/Configs/ReadItem.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeModifierBase.h"

namespace fenceline {

void ReadJson(const JsonNode& node, std::shared_ptr<const UpgradeItemBase>& item) {
    // These are the classes a configuration may name; a new kind of item has to be added to this
    // list before it can be read.
    item = ReadItem<UpgradeItemBase, BuySellerUpgrade, BuyMinerUpgrade, BuySurvivorUpgrade, MinerSpeedUpUpgrade,
                    SellerSpeedUpUpgrade, SurvivorSpeedUpUpgrade, AddFenceHpUpgrade, GunAttackSpeedUpgrade,
                    AxeAdditionAmmoUpgrade, ShotgunAdditionFireBulletUpgrade, MolotovAddFireDurationUpgrade,
                    MachineAdditionAmmoUpgrade, GrenadeAdditionExpRadiusUpgrade, SawAddProjectileRadiusUpgrade,
                    RpgAdditionExpRadiusUpgrade, CrossbowMultiDamageArrowUpgrade, AbilityCooldownReduction>(node);
}

} // namespace fenceline
