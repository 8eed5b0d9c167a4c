#pragma once

namespace fenceline {

class Survivor;

/// Keeps as many survivors on the field as the location has earned.
class IWarriorsSpawner {
public:
    virtual ~IWarriorsSpawner() = default;

    virtual void EnableAutoSpawnMode() = 0;
    virtual void EnableByRequestSpawnMode() = 0;
    virtual void ReclaimAll() = 0;
    virtual void StopProcess() = 0;
    /// At a random entry, and set up at once.
    virtual Survivor& SpawnSurvivor() = 0;
    virtual void SendAllSurvivorsToAttack() = 0;
};

} // namespace fenceline
