/*
 * Runs one product zone from its saved state through unpacking and level-ups. `Init` sets the
 * level first, then restores the tables, then opens the next slot, because each step reads what
 * the one before it set. Later changes arrive through `SetLevel`, for a new level, and
 * `OpenSlotHandle`, for a table's box, and both show the zone at work once it has an open table.
 * Prices, craft time, damage and storage are worked out from the configs and the current level at
 * each call, so a level-up leaves no stored figure to refresh.
 */
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"

#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Persistent/LocationData.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/ProductionMachine.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"
#include "Runtime/Gameplay/Store/Zones/ProductZoneView.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Util/GameStatsCalculator.h"

namespace fenceline {

using TableState = CraftProductTable::State;

void ProductZone::OnCreate() {
    UpgradableZoneBase::OnCreate();
    _view = &Object().GetComponent<ProductZoneView>();
    // The obstacle stays off until `ActiveZoneMainView` switches it on, so a zone with no unpacked
    // table doesn't block the way.
    _authored.obstacle->SetEnabled(false);
}

Collider& ProductZone::GetCollider() { return Object().GetComponent<BoxCollider>(); }

void ProductZone::Init(IObjectResolver& resolver, const ProductZoneStatsData& data) {
    InitUpgradeZone(resolver);
    _isOpened = _isCanShowUpgMenu = data.IsOpened;
    // A saved level above the config's maximum is cut down to it: with a maximum of 50, a saved 60
    // becomes 50.
    SetCurrentLevel(std::min(data.Level, MaxLevelUp()));
    SetActiveInteractTrigger(data.IsOpened);

    InitCraftTables(data.TableStatus);
    TryOpenNextSlot();
    for (ProductionMachine* machine : _authored.machines)
        machine->OnRunningEvent.Subscribe(this, [this] { RunMachineEvent.Raise(*this); });

    // Binding comes before `UpdateState`, so a widget that subscribes while it is being bound also
    // gets the restored state.
    auto& binder = resolver.Resolve<IUIBinder>();
    binder.BindBigProductZoneWithWidget(*this);
    binder.BindBigProductZoneWithWidgetAlert(*this);
    UpdateState();
}

ProductZoneStatsData ProductZone::GetStatsData() const {
    ProductZoneStatsData data{.Level = CurrentLevel(), .IsOpened = _isOpened};
    // The states are saved by position alone, so changing the order of the authored tables would
    // hand old saves' states to the wrong ones.
    for (const CraftProductTable* table : Tables())
        data.TableStatus.push_back(static_cast<int>(table->MyState()));
    return data;
}

void ProductZone::InitCraftTables(const std::vector<int>& tableStatus) {
    // The saved list counts only with exactly one entry for each table. With two entries for three
    // tables, all three are disabled here, and the level decides below.
    const bool isRestored = tableStatus.size() == Tables().size();
    for (std::size_t i = 0; i < Tables().size(); ++i) {
        CraftProductTable& table = *Tables()[i];
        table.Init(*this, *_resolver, *_authored.machines.at(i));

        // A box that was half open comes back packed.
        const TableState saved = isRestored ? TableState{tableStatus[i]} : TableState::Disable;
        // Any state but these two, such as a box saved while opening, ends up disabled. If the
        // first table is still closed after this method and the level is above 0,
        // `TryOpenNextSlot` makes it wait for opening again.
        if (saved == TableState::Active)
            table.Active();
        else if (saved == TableState::WaitOpening)
            table.WaitOpening();
        else
            table.Disable();

        // The table's own events are passed on as events of the zone. Only `OpenEvent` has a
        // handler that changes the zone.
        table.StartOpenProcessEvent.Subscribe(this, [this] { StartOpenTableEvent.Raise(*this); });
        table.OpenEvent.Subscribe(this, &ProductZone::OpenSlotHandle);
        table.AddProductEvent.Subscribe(this, [this] { AddProductEvent.Raise(*this); });
        table.WaitCraftProductEvent.Subscribe(this, [this] { WaitCraftProductEvent.Raise(*this); });
    }

    // The levels are shared out evenly, and each full share has earned a table.
    const int tableCount = static_cast<int>(Tables().size());
    // With a maximum of 50 and two tables, a share is 25, so level 30 opens the first table and
    // level 50 the second. The division drops the remainder: three tables open at 16, 32 and 48.
    // With no tables the body never runs, so nothing is divided by zero.
    for (int shares = 1; CraftProductTable * table : Tables())
        if (CurrentLevel() >= shares++ * (MaxLevelUp() / tableCount))
            table->Active();
}

void ProductZone::TryOpenNextSlot() {
    // The display is hidden first and comes back only at the end, if a table is open. A zone that
    // is bought but still packed thus shows none.
    _view->Disable();
    if (CurrentLevel() <= 0) {
        for (CraftProductTable* table : Tables())
            table->Disable();
        return;
    }

    _isOpened = true;
    // Only the first table is made to wait here, and only while it is closed, so that a level-up
    // doesn't pack an open table again.
    if (!Tables().empty() && !Tables().front()->IsOpened())
        Tables().front()->WaitOpening();
    if (IsOpenViewProcessCompleted())
        ActiveZoneMainView();
}

void ProductZone::OpenSlotHandle(CraftProductTable& table) {
    // A table that is already open skips this block, so the unsubscribing, the pop-in and
    // `OpenTableEvent` belong to the unpacking alone.
    if (!table.IsOpened()) {
        table.OpenEvent.Unsubscribe(this);
        table.Active();
        _view->ShowAnim();
        OpenTableEvent.Raise(*this);
    }
    if (IsOpenViewProcessCompleted())
        ActiveZoneMainView();

    // The tap on the box reached the zone too. That menu is shut before the redraw, or its panel would appear.
    SetState(UpgradeZoneState::HideMenu);
    // Set before `UpdateState`, because listeners of `ChangeStateEvent` can read the flag while
    // they redraw.
    SetCanShowUpgMenu(true);
    UpdateState();
}

void ProductZone::ActiveZoneMainView() {
    _view->Active(MyProduct(), ProductIcon());
    SetActiveInteractTrigger(true);
    _authored.obstacle->SetEnabled(true);
}

void ProductZone::SetLevel(int nextLevel) {
    SetCurrentLevel(std::min(nextLevel, MaxLevelUp()));
    // Listeners already see the new level, but the tables haven't reacted yet. When a zone leaves
    // level 0, `IsOpened` can still be false here, as `TryOpenNextSlot` sets it afterwards.
    LevelUpEvent.Raise(*this);
    TryOpenNextSlot();
    for (CraftProductTable* table : Tables())
        table->UpdateState();
}

void ProductZone::TryShowBonusMsg() {
    if (LocalThresholdProgress() >= 1)
        AddUpgradeBonusEvent.Raise(*this, {{"Bonus", "+ Production Speed"}});
}

void ProductZone::UpdateState() {
    ChangeStateEvent.Raise(*this);
    UpdateAlert();
}

// Reads the recipe from the first machine, which stands for all of them. `at` throws when the zone
// has no machine.
ResourceAmounts ProductZone::ResourcesForProduction() const {
    const ProductionMachine& machine = *_authored.machines.at(0);
    ResourceAmounts recipe;
    for (const MineralResourceType resource : machine.ProcessedResources())
        recipe.push_back({resource, machine.RequiredResourceCountForProduction(resource)});
    return recipe;
}

// Reads the recipe from the config instead of a machine, so it answers for any product that has an
// entry there, not just this zone's own.
ResourceAmounts ProductZone::GetResourcesForManufacturingProduct(ProductType product) const {
    const auto* entry = FindFirst(_authored.infoConfig->Products, &ProductZoneInfoConfig::Stats::Type, product);
    if (!entry)
        throw std::logic_error(
            fmt::format("There is no recipe in the config for this product type: {}", EnumNameOrNumber(product)));

    ResourceAmounts recipe;
    for (const ManufacturingRequiredResources& need : entry->ResourcesForManufacturing)
        recipe.push_back({need.Resource, need.Amount});
    return recipe;
}

int ProductZone::UpgradeCost() const {
    const auto& stats = Stats();
    return GameStatsCalculator::CalculateUpgradePrice(stats.BaseUpgradePrice, stats.UpgradePriceBaseValueCoff,
                                                      stats.UpgradePriceGrowthRatio, CurrentLevel());
}

// One star for each full threshold of levels: a maximum of 100 with 25 levels per star gives 4. A
// threshold of 0 gives no stars instead of a division by zero.
int ProductZone::ProgressStarCount() const {
    const int levelsPerStar = Stats().UpgradeTimeLevelThreshold;
    return levelsPerStar == 0 ? 0 : MaxLevelUp() / levelsPerStar;
}

float ProductZone::CraftTime() const {
    const auto& stats = Stats();
    return GameStatsCalculator::CalculateCraftTimeByThreshold(stats.BaseCraftTime, stats.UpgradeTimeLevelThreshold,
                                                              stats.UpgradeTimeStepValue, CurrentLevel(),
                                                              stats.MaxLevelUp);
}

float ProductZone::WeaponDamage() const {
    const auto& stats = Stats();
    return GameStatsCalculator::CalculateCraftWeaponDamage(stats.BaseWeaponDamage, stats.DamageBaseValueCoff,
                                                           stats.DamageGrowthRatio, CurrentLevel());
}

// Each threshold reached adds one place, whatever the order of the list. With a base of 2 and
// thresholds 10 and 25, level 12 gives 3 places and level 25 gives 4.
int ProductZone::StorageSpace() const {
    const auto earned = std::ranges::count_if(Stats().AddictionStorageSpaceLevelThresholds,
                                              [this](int level) { return CurrentLevel() >= level; });
    return _authored.infoConfig->BaseStorageSpace + static_cast<int>(earned);
}

bool ProductZone::IsStartOpeningProcess() const {
    return std::ranges::find(Tables(), TableState::StartOpening, &CraftProductTable::MyState) != Tables().end();
}

bool ProductZone::IsOpenViewProcessCompleted() const {
    return _isOpened && std::ranges::any_of(Tables(), &CraftProductTable::IsOpened);
}

bool ProductZone::IsHasActiveTables() const {
    // The tables are searched only until one is found open with its machine at work. From then on
    // the stored answer is returned, even if the machines stop.
    if (!_isHasActiveTables)
        _isHasActiveTables = std::ranges::any_of(
            Tables(), [](const CraftProductTable* table) { return table->IsOpened() && table->IsMyMachineWork(); });
    return _isHasActiveTables;
}

int ProductZone::ProductCount() const {
    int count = 0;
    for (const CraftProductTable* table : Tables())
        count += table->FinishedProductCount();
    return count;
}

bool ProductZone::IsRunCraftedProcess() const {
    return std::ranges::any_of(_authored.machines, &ProductionMachine::IsWorking);
}

float ProductZone::CurrentProductRemainingCraftTime() const {
    // The machine with the least time is found first and then asked again for its value. There
    // must be at least one machine, because an empty range has no minimum.
    constexpr auto REMAINING = &ProductionMachine::CurrentProductRemainingCraftTime;
    return std::ranges::min(_authored.machines, {}, REMAINING)->CurrentProductRemainingCraftTime();
}

const ProductZoneInfoConfig::Stats& ProductZone::Info() const { return _authored.infoConfig->Get(MyProduct()); }

const ProductZoneStatsConfig::Stats& ProductZone::Stats() const { return _authored.zoneConfig->Get(MyProduct()); }

} // namespace fenceline
