#pragma once

#include "Runtime/Data/Persistent/GameStateData.h"

#include <string_view>

namespace fenceline {

struct LevelConfig;

/// Gives every location that lacks them the records of one that has never been played.
void AddMissingLocations(GameStateData& record, const LevelConfig& level);

/// Makes any record safe to play: fills in what is missing and brings every number into range.
/// A record that the game wrote comes through unchanged.
void RepairRecord(GameStateData& record, const LevelConfig& level);

/// The whole way from a save file's bytes to a playable record, touching no file; empty when they are unreadable.
std::optional<GameStateData> ReadSaveFile(std::string_view bytes, const LevelConfig& level);

} // namespace fenceline
