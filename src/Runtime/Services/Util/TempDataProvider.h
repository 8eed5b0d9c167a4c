#pragma once

#include "Engine/Platform/Settings.h"

namespace fenceline {

/// Flags that are kept among the settings and not in the save file.
struct TempDataProvider {
    static bool IsCheckIntValue(std::string_view key, int value) {
        const Settings& settings = Settings::Current();
        return settings.HasKey(key) && settings.GetInt(key) == value;
    }

    static void SetIntValue(std::string_view key, int value) { Settings::Current().SetInt(key, value); }
};

} // namespace fenceline
