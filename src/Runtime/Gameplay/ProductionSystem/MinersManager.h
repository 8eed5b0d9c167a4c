#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Owner.h"
#include "Runtime/Data/Persistent/LocationData.h"

namespace fenceline {

class IMiner;
class IObjectResolver;
class IProductionManagerInfo;
class Miner;
class PackedBoxController;

/// The location's miners, walking or still in their boxes. They appear in a row in front of the mines.
class MinersManager final : public Owner {
public:
    MinersManager(IObjectResolver& resolver, IProductionManagerInfo& productionManager)
        : _resolver(resolver), _productionManager(productionManager) {}

    /// `origin` is the middle of the mines.
    void SetData(const MinersData& data, const Vector3& origin);
    MinersData GetData() const { return {.Miners = _minersCount, .MinersInBoxCount = _minersInBox}; }

    /// Hired miners arrive in boxes.
    void SpawnNextMiner(int count);
    void SimpleCreateMiner(const Vector3& pos);
    std::vector<IMiner*> AllMiners() const;
    void ReclaimAll();
    void Dispose() { ReclaimAll(); }

private:
    Vector3 SpawnPosition(int index) const;
    void CreateBox(const Vector3& pos);
    void OnBoxOpened(PackedBoxController& box);

    IObjectResolver& _resolver;
    IProductionManagerInfo& _productionManager;
    std::vector<Miner*> _minerCharacters;
    Vector3 _spawnOrigin;
    int _minersCount = 0; ///< Only rises: reclaimed miners are still the player's.
    int _minersInBox = 0;
};

} // namespace fenceline
