/*
 * Sets all three switches to 1 unless Music is already stored; that key answers for all.
 */
#include "Runtime/Data/GameSettings.h"

#include "Engine/Platform/Settings.h"

namespace fenceline {

void GameSettings::Init() {
    Settings& settings = Settings::Current();
    if (settings.HasKey(Music))
        return;
    for (const char* key : {Music, Sounds, Haptics})
        settings.SetInt(key, 1);
}

} // namespace fenceline
