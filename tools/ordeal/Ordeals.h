#pragma once

#include <cstdint>

namespace fenceline {

class Session;

// Each prints what it went through, and throws at the first thing that is wrong.

/// Plays on in one data folder through that many SIGKILLs. After each, the game must start with no complaint, in a
/// state that it was really in, and one no older than the autosave before last.
void SurviveKills(int count, std::uint64_t seed);

/// Quits on frame `first` and on each `stride`th after it, from boot through a won or lost battle into the location
/// that follows. Each must log nothing and leave a sound save. The sanitizers see to the rest.
void QuitOnFrames(bool isWin, int first, int stride);

/// Starts the result's sequence, as the last kill or the last blow would.
void DecideBattle(const Session& session, bool isWin);

} // namespace fenceline
