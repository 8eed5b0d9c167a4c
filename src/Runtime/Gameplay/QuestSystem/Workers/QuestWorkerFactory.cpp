#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerFactory.h"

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
namespace {

template <class QuestItem>
class Worker : public QuestWorkerBase {
public:
    using Quest = QuestItem;

    Worker(const Quest& quest, QuestState& state, IObjectResolver& resolver)
        : QuestWorkerBase(quest, state), _quest(quest), _resolver(resolver) {}

    bool IsCanExecute() override { return true; }

protected:
    template <class T>
    T& Locate() const {
        return *_resolver.Resolve<CustomDI>().template Resolve<T>();
    }

    const Quest& _quest;
    IObjectResolver& _resolver;
};

/// A quest about the product that its item names.
template <class Quest>
class ProductWorker : public Worker<Quest> {
public:
    using Worker<Quest>::Worker;

    bool IsCanExecute() override { return this->IsConditionComplete() || IsMadeHere(); }

protected:
    bool IsMadeHere() const {
        return std::ranges::count(Store().CraftTables(), this->_quest.Product, &ICraftProductTable::Product) > 0;
    }

    IStoreInfo& Store() const { return this->template Locate<IStoreInfo>(); }

    void CountIfOurs(ProductType product) {
        if (product == this->_quest.Product)
            this->Count();
    }

    void TakeZoneLevel() {
        const std::vector<IProductZone*>& zones = Store().ProductZones();
        if (const auto zone = std::ranges::find(zones, this->_quest.Product, &IProductZone::MyProduct);
            zone != zones.end())
            this->SetCurrentValue((*zone)->CurrentLevel());
    }
};

class KillEnemyWorker final : public Worker<KillEnemyQuest> {
    using Worker::Worker;

    void Start(Owner& listener) override {
        Locate<IEnemySpawner>().KillEnemyEvent.Subscribe(&listener, [this] { Count(); });
    }
};

class UseSpeedUpBoosterWorker final : public Worker<UseSpeedUpBoosterQuest> {
    using Worker::Worker;

    void Start(Owner& listener) override {
        _resolver.Resolve<ILocalBoosterService>().ActivateBoosterEvent.Subscribe(&listener, [this] { Count(); });
    }
};

class CraftProductWorker final : public ProductWorker<CraftProductQuest> {
    using ProductWorker::ProductWorker;

    void Start(Owner& listener) override {
        Store().AddedProductEvent.Subscribe(&listener,
                                            [this](IStoreInfo&, ProductType product) { CountIfOurs(product); });
    }
};

class FactoryLevelUpWorker final : public ProductWorker<FactoryLevelUpQuest> {
    using ProductWorker::ProductWorker;

    void Start(Owner& listener) override {
        TakeZoneLevel();
        auto& store = Locate<IStoreUpgradeInfo>();
        store.UpgradeEnvironmentEvent.Subscribe(
            &listener, [this](IStoreUpgradeInfo&, IProductZoneModel& zone) { CountIfOurs(zone.MyProduct()); });
        store.OpenNewTableEvent.Subscribe(&listener, [this](IStoreUpgradeInfo&, ProductType product) {
            if (product == _quest.Product)
                TakeZoneLevel();
        });
    }
};

class OpenFactoryWorker final : public ProductWorker<OpenFactoryQuest> {
    using ProductWorker::ProductWorker;

    bool IsCanExecute() override { return IsMadeHere(); }

    void Start(Owner& listener) override {
        TakeZoneLevel();
        Locate<IStoreUpgradeInfo>().OpenNewTableEvent.Subscribe(
            &listener, [this](IStoreUpgradeInfo&, ProductType product) { CountIfOurs(product); });
    }
};

class MineLevelUpWorker final : public Worker<MineLevelUpQuest> {
    using Worker::Worker;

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
                                                         if (resource == _quest.Resource)
                                                             SetCurrentValue(FindMine()->CurrentLevel());
                                                     });
    }

    const IResourceSource* FindMine() const {
        const std::vector<IResourceSource*>& mines = Locate<IProductionManagerInfo>().AllMines();
        const auto mine = std::ranges::find(mines, _quest.Resource, &IResourceSource::ResourceType);
        return mine == mines.end() ? nullptr : *mine;
    }
};

template <class Kind>
std::unique_ptr<QuestWorkerBase> Make(const QuestItemBase& item, QuestState& state, IObjectResolver& resolver) {
    const auto* quest = dynamic_cast<const typename Kind::Quest*>(&item);
    return quest ? std::make_unique<Kind>(*quest, state, resolver) : nullptr;
}

} // namespace

std::unique_ptr<QuestWorkerBase> QuestWorkerFactory::GetWorker(const QuestItemBase& item, QuestState& state) const {
    switch (item.Type()) {
    case LevelQuestType::KILL_ENEMY: return Make<KillEnemyWorker>(item, state, _resolver);
    case LevelQuestType::FACTORY_LEVEL_UP: return Make<FactoryLevelUpWorker>(item, state, _resolver);
    case LevelQuestType::USE_SPEED_UP_BOOSTER: return Make<UseSpeedUpBoosterWorker>(item, state, _resolver);
    case LevelQuestType::CRAFT_PRODUCT: return Make<CraftProductWorker>(item, state, _resolver);
    case LevelQuestType::MINE_LEVEL_UP: return Make<MineLevelUpWorker>(item, state, _resolver);
    case LevelQuestType::OPEN_FACTORY: return Make<OpenFactoryWorker>(item, state, _resolver);
    }
    return nullptr;
}

} // namespace fenceline
