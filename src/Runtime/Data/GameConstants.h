#pragma once

namespace fenceline::GameConstants {

namespace Scene {
inline constexpr const char* GAME = "Game";
inline constexpr const char* SCENE_BOOT_MEDIATOR = "SceneBootMediator";
inline constexpr const char* ENVIRONMENT = "Environment";
} // namespace Scene

namespace PrefsKey {
inline constexpr const char* SHOW_FIRST_CONVEYER_TUTOR = "SHOW_FIRST_CONVEYER_TUTOR";
} // namespace PrefsKey

/// The tutorial finds a hired worker's box by its label.
namespace BoxLabel {
inline constexpr const char* MINER = "MINER";
inline constexpr const char* SELLER = "SELLER";
inline constexpr const char* SURVIVOR = "SURVIVOR";
} // namespace BoxLabel

namespace ScreenMsg {
inline constexpr const char* NOT_ENOUGH_MONEY = "NOT ENOUGH MONEY";
inline constexpr const char* NO_AMMO = "No ammo";
} // namespace ScreenMsg

namespace BattlefieldMsg {
inline constexpr const char* WAVE_OVER_MSG = "Wave is over";
} // namespace BattlefieldMsg

/// The version of the save record.
inline constexpr int GAME_VERSION = 1;

} // namespace fenceline::GameConstants
