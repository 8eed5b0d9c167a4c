/*
 * Moves the records between memory and one text setting, and uses a second setting for the kept
 * copy.
 */
#include "Runtime/Services/SaveLoad/Repository/PrefsRepository.h"

#include "Engine/Platform/Settings.h"

namespace fenceline {

namespace {

constexpr const char* STATE_KEY = "GameState";
constexpr const char* KEPT_STATE_KEY = "GameState.kept";

} // namespace

void PrefsRepository::LoadState() {
    const std::string text = Settings::Current().FindString(STATE_KEY).value_or("");
    // Unreadable text is kept as well as mended text, because the next SaveState overwrites it.
    if (FromJsonText(text, _currentState) != ReadResult::Intact)
        KeepCopyOfSavedState();
}

void PrefsRepository::SaveState() { Settings::Current().SetString(STATE_KEY, ToJsonText(_currentState)); }

// LoadState looks at the stored text itself, so no separate key is needed.
void PrefsRepository::Damp() { Settings::Current().Flush(); }

void PrefsRepository::KeepCopyOfSavedState() {
    // When nothing is stored, an earlier copy stays as it is.
    if (std::optional<std::string> text = Settings::Current().FindString(STATE_KEY))
        Settings::Current().SetString(KEPT_STATE_KEY, std::move(*text));
}

} // namespace fenceline
