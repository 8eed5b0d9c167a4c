#pragma once

namespace fenceline {

class IPlayerDataService {
public:
    virtual ~IPlayerDataService() = default;

    virtual int CurrentLocationIndex() const = 0;
    /// Wraps round at the number of locations.
    virtual void SetNextLocationIndex(int index) = 0;
};

} // namespace fenceline
