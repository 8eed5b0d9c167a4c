#pragma once

#include <vector>

namespace fenceline {

class ITarget;

class IEnemyWorldTargetInfo {
public:
    virtual ~IEnemyWorldTargetInfo() = default;
    /// The living zombies: the wave spawner's own list, not a copy.
    virtual const std::vector<ITarget*>& ZombieTargets() const = 0;
};

} // namespace fenceline
