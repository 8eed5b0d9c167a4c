#pragma once

#include "Engine/Core/Task.h"

namespace fenceline {

/// Moves the progress between the data services and the save file. No save makes a frame wait for the disk.
/// To "damp" is to note in the settings that there is a save file to read.
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
    virtual void SaveAndDamp() = 0;
    virtual void Damp() = 0;

    /// The same work spread over a few frames. Once cancelled, it writes nothing.
    virtual Task<> SaveDataAsync(CancellationToken token) = 0;
    virtual Task<> SaveAndDampAsync(CancellationToken token) = 0;
};

} // namespace fenceline
