/*
 * Brings miners into the scene, either walking at once or packed in a box that is pressed to open.
 * SetData rebuilds both groups from the save, and an opened box leads through OnBoxOpened to
 * SimpleCreateMiner, which makes every walking miner. GetData saves the two counters, not the list
 * of characters.
 */
#include "Runtime/Gameplay/ProductionSystem/MinersManager.h"

#include "Engine/Scene/Handle.h"
#include "Runtime/Gameplay/Characters/Miner.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void MinersManager::SetData(const MinersData& data, const Vector3& origin) {
    _spawnOrigin = origin;
    // A save with 0 miners still gives one walking miner; a negative count gives none.
    const int walking = data.Miners == 0 ? 1 : std::max(data.Miners, 0);
    for (int i = 0; i < walking; ++i)
        SimpleCreateMiner(SpawnPosition(i));
    for (int i = 0; i < data.MinersInBoxCount; ++i)
        CreateBox(SpawnPosition(walking + i));
}

void MinersManager::SpawnNextMiner(int count) {
    // CreateBox raises _minersInBox, so each pass gets the next place in the row.
    for (int i = 0; i < count; ++i)
        CreateBox(SpawnPosition(_minersInBox));
}

void MinersManager::SimpleCreateMiner(const Vector3& pos) {
    Miner& miner = _resolver.Resolve<IItemGenerator>().SpawnMinerCharacter(pos);
    // Run waits for the effect's callback, and the handle is tested there in case the miner is
    // gone by then.
    miner.PlaySpawnVfx([this, hired = Handle{&miner}] {
        if (hired)
            hired->Run(_productionManager, _resolver);
    });
    _minerCharacters.push_back(&miner);
    ++_minersCount;
}

std::vector<IMiner*> MinersManager::AllMiners() const { return {_minerCharacters.begin(), _minerCharacters.end()}; }

void MinersManager::ReclaimAll() {
    // The list is emptied before the first Reclaim, so a second call finds nothing to do.
    // _minersCount stays as it is for the save.
    for (Miner* miner : std::exchange(_minerCharacters, {}))
        miner->Reclaim();
}

Vector3 MinersManager::SpawnPosition(int index) const {
    return _spawnOrigin + RIGHT * static_cast<float>(index) + FORWARD * 4.0f;
}

void MinersManager::CreateBox(const Vector3& pos) {
    PackedBoxController& box = _resolver.Resolve<IItemGenerator>().SpawnPackedBox(pos);
    box.PressEvent.Subscribe(this, &MinersManager::OnBoxOpened);
    box.Show(PackedBoxController::MINER_LABEL);
    ++_minersInBox;
}

void MinersManager::OnBoxOpened(PackedBoxController& box) {
    const Vector3 place = box.GetTransform().Position();
    box.Reclaim();
    --_minersInBox;
    SimpleCreateMiner(place);
}

} // namespace fenceline
