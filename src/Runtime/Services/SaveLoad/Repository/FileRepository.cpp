/*
 * Moves the records between memory and the save file, which is read only if a setting says that it
 * exists.
 */
#include "Runtime/Services/SaveLoad/Repository/FileRepository.h"

#include "Engine/Platform/DataFiles.h"
#include "Engine/Platform/Settings.h"

namespace fenceline {

void FileRepository::LoadState() {
    _currentState.clear();
    if (!Settings::Current().HasKey(GAME_STATE_KEY)) {
        DataFiles::Current().SetAside(FILE_NAME);
        return;
    }

    // Stays Unreadable if no contents reach the callback. Contents that fail leave the store
    // empty, since FromJsonText clears it.
    ReadResult result = ReadResult::Unreadable;
    DataFiles::Current().Read(FILE_NAME, [&](const std::string& contents) {
        result = FromJsonText(contents, _currentState);
        return result != ReadResult::Unreadable;
    });
    // Reading has dropped or changed something, so the file is copied while it still holds the
    // original.
    if (result == ReadResult::Mended)
        KeepCopyOfSavedState();
}

void FileRepository::SaveState() { DataFiles::Current().Write(FILE_NAME, ToJsonText(_currentState)); }

void FileRepository::Damp() {
    // An empty store doesn't set the key.
    if (IsHasState())
        Settings::Current().SetInt(GAME_STATE_KEY, 1);
}

void FileRepository::KeepCopyOfSavedState() { DataFiles::Current().KeepCopy(FILE_NAME); }

} // namespace fenceline
