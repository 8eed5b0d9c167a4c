#pragma once

#include "Runtime/Services/SaveLoad/Repository/IRepository.h"

namespace fenceline {

/// Keeps the records in a text setting, for a build that is to have no save file of its own.
class PrefsRepository final : public IRepository {
public:
    void LoadState() override;
    void SaveState() override;
    void Damp() override;
    void KeepCopyOfSavedState() override;
};

} // namespace fenceline
