#pragma once

#include <filesystem>

namespace fenceline {

struct GameStateData;

/// Makes `state` what the next start finds in that data folder. No engine may be running.
void WriteSave(const std::filesystem::path& dataFolder, const GameStateData& state);

/// A player who has finished the tutorial and has just come to that location.
GameStateData SaveAtLocation(int location);

} // namespace fenceline
