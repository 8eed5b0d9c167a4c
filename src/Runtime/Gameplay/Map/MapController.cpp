#include "Runtime/Gameplay/Map/MapController.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/MapAreaConfig.h"
#include "Runtime/Gameplay/Items/Interacted/InteractItemBase.h"
#include "Runtime/Gameplay/ProductionSystem/ProductionManager.h"
#include "Runtime/Gameplay/Store/StoreController.h"

namespace fenceline {

void MapController::Construct(IObjectResolver& resolver) {
    _resolver = &resolver;
    resolver.Resolve<CustomDI>().Register<IMapController>(*this);
}

const std::vector<IAttackPoint*>& MapController::AttackPoints() const {
    // JOIN: return _attackDefenderZone->AttackPoints();
    static const std::vector<IAttackPoint*> none;
    return none;
}

const BattleFieldNavigationSettings& MapController::NavigationAreaSettings() const {
    return _authored.mepAreas->NavigationAreaSettings;
}

Vector3 MapController::BattleFieldCenter() const { return NavigationAreaSettings().AttackArea.center; }

template <class T>
T& MapController::Find(T*& system) {
    system = &Object().GetInChildren<T>();
    return *system;
}

// Each system is handed those that were set up before it.
void MapController::Init() {
    IObjectResolver& resolver = *_resolver;
    // JOIN: const MapCollections& location = resolver.Resolve<IConfigService>().GetCurrentMapConfig();

    Find(_productionManager).Init(resolver);

    // JOIN: Find(_fence).Init(resolver);
    // JOIN: Find(_evilSource).Init(resolver);

    Find(_store).Init(resolver, *_productionManager);

    // JOIN: Find(_warriorsSpawner).Init(location.SurvivorSpawner, resolver, *_store, *_evilSource, *_fence);
    // JOIN: Find(_enemyWaveSpawner).Init(resolver, *this, *_warriorsSpawner, *_fence);

    for (InteractItemBase* prop : Object().FindAllInChildren<InteractItemBase>(Search::IncludeInactive))
        prop->Init(resolver);

    // JOIN: Find(_attackDefenderZone).Init(NavigationAreaSettings().DefenderAttackArea);
}

void MapController::Clear() {
    // JOIN: _warriorsSpawner->Clear();
    // JOIN: _enemyWaveSpawner->Clear();

    _store->Clear();
    _productionManager->Clear();

    // JOIN: _fence->SetActiveSynchronization(false);
}

void MapController::DestroyWorld() { Object().Destroy(); }

} // namespace fenceline
