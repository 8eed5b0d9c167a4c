#pragma once

namespace fenceline {

/// The keys of the player's switches among the `Settings`: 1 is on and 0 is off.
struct GameSettings {
    static constexpr const char* Music = "Music";
    static constexpr const char* Sounds = "Sounds";
    static constexpr const char* Haptics = "Haptics";

    /// Switches everything on at the very first start.
    static void Init();
};

} // namespace fenceline
