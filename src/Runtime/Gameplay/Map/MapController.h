#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Map/IMapController.h"

namespace fenceline {

class DefenderAttackZone;
class EnemyWaveSpawner;
class EvilSourceController;
class FenceController;
class ProductionManager;
class StoreController;
class WarriorsSpawner;
struct MapAreaConfig;

/// On the root of a map, whose hierarchy holds one of each of the location's systems.
class MapController final : public Component, public IMapController {
public:
    struct Authored {
        Bounds mapBounds; ///< The camera's target may go this box's whole size to each side of its centre.
        const MapAreaConfig* mepAreas = nullptr;
    };

    explicit MapController(Authored authored) : _authored(authored) {}

    void Construct(IObjectResolver& resolver);

    const std::vector<IAttackPoint*>& AttackPoints() const override;
    const BattleFieldNavigationSettings& NavigationAreaSettings() const override;
    Vector3 BattleFieldCenter() const override;
    Bounds GetBounds(const Vector3&) const override { return _authored.mapBounds; }

    void Init() override;
    void Clear() override;
    void DestroyWorld() override;

private:
    template <class T>
    T& Find(T*& system);

    Authored _authored;
    IObjectResolver* _resolver = nullptr;
    ProductionManager* _productionManager = nullptr;
    FenceController* _fence = nullptr;
    EvilSourceController* _evilSource = nullptr;
    StoreController* _store = nullptr;
    WarriorsSpawner* _warriorsSpawner = nullptr;
    EnemyWaveSpawner* _enemyWaveSpawner = nullptr;
    DefenderAttackZone* _attackDefenderZone = nullptr;
};

} // namespace fenceline
