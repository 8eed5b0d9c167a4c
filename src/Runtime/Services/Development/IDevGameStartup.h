#pragma once

namespace fenceline {

class IDevGameStartup {
public:
    virtual ~IDevGameStartup() = default;
    /// Leaves the current location as after a win, and enters that one even if it is the tutorial's.
    virtual void SwitchOnLevel(int levelIndex) = 0;
};

} // namespace fenceline
