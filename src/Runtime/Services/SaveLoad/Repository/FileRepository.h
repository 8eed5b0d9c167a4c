#pragma once

#include "Runtime/Services/SaveLoad/Repository/IRepository.h"

namespace fenceline {

/// Keeps the records in the save file.
class FileRepository final : public IRepository {
public:
    /// The setting without which the file isn't read.
    static constexpr const char* GAME_STATE_KEY = "GameState";
    /// With both dots: that is the name that players' files have.
    static constexpr const char* FILE_NAME = "GameState..json";

    bool IsHasState() const { return !_currentState.empty(); }

    void LoadState() override;
    void SaveState() override;
    void Damp() override;
    void KeepCopyOfSavedState() override;
};

} // namespace fenceline
