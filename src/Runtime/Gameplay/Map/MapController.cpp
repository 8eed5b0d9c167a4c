/*
 * Brings a map's systems up in dependency order and clears them again. Construct runs first: it
 * keeps the resolver that Init needs and registers the map, which is how MainGameModeState finds
 * it. Init then looks up the systems in the map's hierarchy and links them to one another. The
 * pointers it fills are used unchecked by Clear and AttackPoints, so both need Init to have run.
 */
#include "Runtime/Gameplay/Map/MapController.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/MapAreaConfig.h"
#include "Runtime/Gameplay/BattleField/EnemyWaveSpawner.h"
#include "Runtime/Gameplay/BattleField/Targeting/DefenderAttackZone.h"
#include "Runtime/Gameplay/BattleField/WarriorsSpawner.h"
#include "Runtime/Gameplay/Fortifications/EvilSourceController.h"
#include "Runtime/Gameplay/Fortifications/FenceController.h"
#include "Runtime/Gameplay/Items/Interacted/InteractItemBase.h"
#include "Runtime/Gameplay/ProductionSystem/ProductionManager.h"
#include "Runtime/Gameplay/Store/StoreController.h"
#include "Runtime/Services/Configs/IConfigService.h"

namespace fenceline {

void MapController::Construct(IObjectResolver& resolver) {
    _resolver = &resolver;
    resolver.Resolve<CustomDI>().Register<IMapController>(*this);
}

const std::vector<IAttackPoint*>& MapController::AttackPoints() const { return _attackDefenderZone->AttackPoints(); }

const BattleFieldNavigationSettings& MapController::NavigationAreaSettings() const {
    return _authored.mepAreas->NavigationAreaSettings;
}

Vector3 MapController::BattleFieldCenter() const { return NavigationAreaSettings().AttackArea.center; }

// Stores the system in its member and returns it, so that Init can find and set up a system in one
// statement.
template <class T>
T& MapController::Find(T*& system) {
    system = &Object().GetInChildren<T>();
    return *system;
}

// Each system is handed those that were set up before it.
void MapController::Init() {
    IObjectResolver& resolver = *_resolver;
    const MapCollections& location = resolver.Resolve<IConfigService>().GetCurrentMapConfig();

    Find(_productionManager).Init(resolver);

    Find(_fence).Init(resolver);
    Find(_evilSource).Init(resolver);

    // The store takes the production manager, so production is set up above it.
    Find(_store).Init(resolver, *_productionManager);

    // Needs the store, the evil source and the fence, and is in turn needed by the enemy spawner
    // below.
    Find(_warriorsSpawner).Init(location.SurvivorSpawner, resolver, *_store, *_evilSource, *_fence);
    Find(_enemyWaveSpawner).Init(resolver, *this, *_warriorsSpawner, *_fence);

    // Inactive props are included, so one that is switched on later has already been initialised.
    for (InteractItemBase* prop : Object().FindAllInChildren<InteractItemBase>(Search::IncludeInactive))
        prop->Init(resolver);

    // AttackPoints reads the pointer set here, so it can't be called by the systems above while
    // they initialise.
    Find(_attackDefenderZone).Init(NavigationAreaSettings().DefenderAttackArea);
}

// The spawners go first, while the store and the fence they were given are still uncleared.
void MapController::Clear() {
    _warriorsSpawner->Clear();
    _enemyWaveSpawner->Clear();

    _store->Clear();
    _productionManager->Clear();

    _fence->Clear();
}

void MapController::DestroyWorld() { Object().Destroy(); }

} // namespace fenceline
