#pragma once

namespace fenceline {

/// The autosave.
class ISaveDataScheduler {
public:
    virtual ~ISaveDataScheduler() = default;

    virtual void Run() = 0;
    virtual void Stop() = 0;
};

} // namespace fenceline
