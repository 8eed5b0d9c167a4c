/*
 * Joins three roles in one object: the upgradable zone that the base class drives, the
 * `IProductZone` that gameplay reads, and the `IProductZoneModel` that widgets listen to. The
 * overridden hooks turn the base's calls into events. What changes is kept in the level and a few
 * flags, while looks and figures are looked up in the two configs by `MyProduct`, so both configs
 * need an entry for it.
 */
#pragma once

#include "Runtime/Data/Configs/ProductZoneInfoConfig.h"
#include "Runtime/Data/Configs/ProductZoneStatsConfig.h"
#include "Runtime/Gameplay/Store/Zones/IProductZone.h"
#include "Runtime/Gameplay/Store/Zones/IProductZoneModel.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradableZoneBase.h"

namespace fenceline {

class CraftProductTable;
class NavObstacle;
class ProductionMachine;
class ProductZoneView;
struct ProductZoneStatsData;

/// The part of the store that makes one product. Its level sets the craft time, the weapon's damage and the room on
/// its tables. Its object has a box collider and a `ProductZoneView`.
class ProductZone final : public UpgradableZoneBase, public IProductZone, public IProductZoneModel {
public:
    struct Authored {
        ProductType myProduct{};
        Transform* widgetPoint = nullptr;
        const ProductZoneInfoConfig* infoConfig = nullptr;
        const ProductZoneStatsConfig* zoneConfig = nullptr;
        NavObstacle* obstacle = nullptr;
        // The order matters: saved states are matched by position, the first table is the one that
        // waits to be unpacked, and later ones need higher levels.
        std::vector<CraftProductTable*> tables;
        std::vector<ProductionMachine*> machines; ///< One for each table, in the same order.
    };
    explicit ProductZone(Authored authored) : _authored(std::move(authored)) {}

    void Init(IObjectResolver& resolver, const ProductZoneStatsData& data);
    ProductZoneStatsData GetStatsData() const;
    // Raises `ChangeStateEvent` and updates the alert without changing the zone, for when
    // something outside it has changed.
    void Refresh() { UpdateState(); }

    ProductType MyProduct() const override { return _authored.myProduct; }
    Vector3 MyPosition() const override { return GetTransform().Position(); }
    Vector3 WidgetPoint() const override { return _authored.widgetPoint->Position(); }
    const Sprite* ItemIcon() const override { return Info().CloseIcon; }
    const Sprite* ProductIcon() const override { return Info().CloseIcon; }
    const std::string& Title() const override { return Info().Title; }
    ResourceAmounts ResourcesForProduction() const override;
    ResourceAmounts GetResourcesForManufacturingProduct(ProductType product) const override;

    // What the level gives and costs.
    int CurrentLevel() const override { return UpgradableZoneBase::CurrentLevel(); }
    // The call must name the base class. Without that, this override would call itself without
    // end.
    float Progress() const override { return UpgradableZoneBase::Progress(); }
    int MaxLevelUp() const override { return Stats().MaxLevelUp; }
    int BuyCost() const override { return Stats().OpenPrice; }
    int UpgradeCost() const override;
    int ProgressStarCount() const override;
    float CraftTime() const override;
    float WeaponDamage() const override;
    int StorageSpace() const override;
    int MachineAdditionalResourceSpace() const override { return Stats().MachineAdditionalResourceSpace; }

    // True from the first level on, even while every table is still packed.
    // `IsOpenViewProcessCompleted` also asks for an open table.
    bool IsOpened() const override { return _isOpened; }
    bool IsStartOpeningProcess() const override;
    bool IsOpenViewProcessCompleted() const override;
    bool IsHasActiveTables() const override;
    bool IsCanShowUpgMenu() const override { return _isCanShowUpgMenu; }
    void SetCanShowUpgMenu(bool isCanShow) { _isCanShowUpgMenu = isCanShow; }

    const std::vector<CraftProductTable*>& Tables() const { return _authored.tables; }
    /// Finished products on all its tables.
    int ProductCount() const;
    bool IsRunCraftedProcess() const;
    /// The least of its machines', so -1 when any of them is idle.
    float CurrentProductRemainingCraftTime() const;

    Event<ProductZone&> SelectZoneEvent;
    // The table and machine events carry the zone, not the table or machine, so a listener
    // subscribes once per zone but can't tell which table it was.
    Event<ProductZone&> StartOpenTableEvent;
    Event<ProductZone&> OpenTableEvent;
    Event<ProductZone&> RunMachineEvent;
    Event<ProductZone&> AddProductEvent;
    Event<ProductZone&> WaitCraftProductEvent;

private:
    void OnCreate() override;
    Collider& GetCollider() override;
    void UpdateState() override;
    void OnPurchaseZone() override { PurchaseZoneEvent.Raise(*this); }
    void OnSelectZone() override { SelectZoneEvent.Raise(*this); }
    void ActiveZoneMainView() override;
    void SetLevel(int nextLevel) override;
    void TryShowBonusMsg() override;

    void InitCraftTables(const std::vector<int>& tableStatus);
    void TryOpenNextSlot();
    void OpenSlotHandle(CraftProductTable& table);

    const ProductZoneInfoConfig::Stats& Info() const;
    const ProductZoneStatsConfig::Stats& Stats() const;

    Authored _authored;
    // Found in `OnCreate`, so that has to run before `Init`, which uses the view while opening the
    // next slot.
    ProductZoneView* _view = nullptr;
    // Comes from the save and turns true once the level is above 0. A level-up never clears it.
    bool _isOpened = false;
    // Starts equal to the saved open flag, and turns true when a box has been opened.
    bool _isCanShowUpgMenu = false;
    mutable bool _isHasActiveTables = false; ///< Stays true once it has been.
};

} // namespace fenceline
