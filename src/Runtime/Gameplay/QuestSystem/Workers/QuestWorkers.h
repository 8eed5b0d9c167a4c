/*
 * Tracks quest progress by listening to game events. IsCanExecute tells whether a quest can run
 * with what the location has, and Start subscribes handlers that count an event or copy a level
 * into the quest's value. QuestWorker holds the typed item and finds services, and
 * ProductQuestWorker adds the checks on the item's product. Workers for factories and mines read
 * the present level first and follow events from there. The handlers capture the worker, so it
 * must live for as long as the listener's subscriptions can fire.
 */
#pragma once

#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSource.h"
#include "Runtime/Gameplay/QuestSystem/QuestItemBase.h"
#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerBase.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/IStoreUpgradeInfo.h"
#include "Runtime/Gameplay/Store/Tables/ICraftProductTable.h"
#include "Runtime/Gameplay/Store/Zones/IProductZone.h"
#include "Runtime/Gameplay/Store/Zones/IProductZoneModel.h"
#include "Runtime/Services/Boosters/ILocalBoosterService.h"

namespace fenceline {

/// The worker for one class of quest item.
template <class QuestItem>
class QuestWorker : public QuestWorkerBase {
public:
    using Quest = QuestItem;

    QuestWorker(const Quest& quest, QuestState& state, IObjectResolver& resolver)
        : QuestWorkerBase(quest, state), _quest(quest), _resolver(resolver) {}

    bool IsCanExecute() override { return true; }

protected:
    template <class T>
    T& Locate() const {
        // Two lookups on each call, with nothing kept: the resolver gives the CustomDI container,
        // and that gives T.
        return *_resolver.Resolve<CustomDI>().template Resolve<T>();
    }

    // Only a reference, so the item has to outlive the worker.
    const Quest& _quest;
    IObjectResolver& _resolver;
};

/// A quest about the product that its item names.
template <class Quest>
class ProductQuestWorker : public QuestWorker<Quest> {
public:
    using QuestWorker<Quest>::QuestWorker;

    // A completed quest stays eligible even where no table makes its product; an unfinished one
    // needs such a table.
    bool IsCanExecute() override { return this->IsConditionComplete() || IsMadeHere(); }

protected:
    bool IsMadeHere() const {
        return std::ranges::count(Store().CraftTables(), this->_quest.Product, &ICraftProductTable::Product) > 0;
    }

    IStoreInfo& Store() const { return this->template Locate<IStoreInfo>(); }

    void CountIfOurs(ProductType product) {
        // The store's events carry whichever product changed, so those of other products are
        // dropped here.
        if (product == this->_quest.Product)
            this->Count();
    }

    // Copies the zone's level instead of counting, so a zone already at level 3 passes 3 to
    // SetCurrentValue. With no zone for the product, the value stays as it was.
    void TakeZoneLevel() {
        const std::vector<IProductZone*>& zones = Store().ProductZones();
        if (const auto zone = std::ranges::find(zones, this->_quest.Product, &IProductZone::MyProduct);
            zone != zones.end())
            this->SetCurrentValue((*zone)->CurrentLevel());
    }
};

class KillEnemyWorker final : public QuestWorker<KillEnemyQuest> {
    using QuestWorker::QuestWorker;

    void Start(Owner& listener) override {
        Locate<IEnemySpawner>().KillEnemyEvent.Subscribe(&listener, [this] { Count(); });
    }
};

class UseSpeedUpBoosterWorker final : public QuestWorker<UseSpeedUpBoosterQuest> {
    using QuestWorker::QuestWorker;

    void Start(Owner& listener) override {
        // This service comes straight from the resolver, not through Locate and its container.
        _resolver.Resolve<ILocalBoosterService>().ActivateBoosterEvent.Subscribe(&listener, [this] { Count(); });
    }
};

class CraftProductWorker final : public ProductQuestWorker<CraftProductQuest> {
    using ProductQuestWorker::ProductQuestWorker;

    void Start(Owner& listener) override {
        Store().AddedProductEvent.Subscribe(&listener,
                                            [this](IStoreInfo&, ProductType product) { CountIfOurs(product); });
    }
};

class FactoryLevelUpWorker final : public ProductQuestWorker<FactoryLevelUpQuest> {
    using ProductQuestWorker::ProductQuestWorker;

    void Start(Owner& listener) override {
        // Credits the levels gained before the quest started; the events below bring only later
        // ones.
        TakeZoneLevel();
        auto& store = Locate<IStoreUpgradeInfo>();
        store.UpgradeEnvironmentEvent.Subscribe(
            &listener, [this](IStoreUpgradeInfo&, IProductZoneModel& zone) { CountIfOurs(zone.MyProduct()); });
        // Opening a table is no upgrade, so the level is read afresh here and not counted.
        store.OpenNewTableEvent.Subscribe(&listener, [this](IStoreUpgradeInfo&, ProductType product) {
            if (product == _quest.Product)
                TakeZoneLevel();
        });
    }
};

class OpenFactoryWorker final : public ProductQuestWorker<OpenFactoryQuest> {
    using ProductQuestWorker::ProductQuestWorker;

    // Stricter than the inherited rule: a completed condition doesn't help, the product needs a
    // table here either way.
    bool IsCanExecute() override { return IsMadeHere(); }

    void Start(Owner& listener) override {
        // Covers a factory opened before the quest started; the event covers one opened later.
        TakeZoneLevel();
        Locate<IStoreUpgradeInfo>().OpenNewTableEvent.Subscribe(
            &listener, [this](IStoreUpgradeInfo&, ProductType product) { CountIfOurs(product); });
    }
};

class MineLevelUpWorker final : public QuestWorker<MineLevelUpQuest> {
    using QuestWorker::QuestWorker;

    bool IsCanExecute() override { return IsConditionComplete() || FindMine(); }

    void Start(Owner& listener) override {
        SetCurrentValue(FindMine()->CurrentLevel());
        auto& production = Locate<IProductionManagerInfo>();
        production.UpgradeProductionProcessEvent.Subscribe(
            &listener, [this](IProductionManagerInfo&, MineralResourceType resource) {
                if (resource == _quest.Resource)
                    Count();
            });
        production.ResourceSourceOpenEvent.Subscribe(&listener,
                                                     [this](IProductionManagerInfo&, MineralResourceType resource) {
                                                         // An opened mine brings a level of its own, which
                                                         // replaces the value, whereas an upgrade is counted.
                                                         if (resource == _quest.Resource)
                                                             SetCurrentValue(FindMine()->CurrentLevel());
                                                     });
    }

    // Null when no mine has the quest's resource. If several do, the first in the list is taken.
    const IResourceSource* FindMine() const {
        const std::vector<IResourceSource*>& mines = Locate<IProductionManagerInfo>().AllMines();
        const auto mine = std::ranges::find(mines, _quest.Resource, &IResourceSource::ResourceType);
        return mine == mines.end() ? nullptr : *mine;
    }
};

} // namespace fenceline
