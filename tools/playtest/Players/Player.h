#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace fenceline {

class Session;

/// Plays the game. It may read the game's state to choose where to touch, but acts only by touching the screen.
class Player {
public:
    virtual ~Player() = default;
    /// Before each frame.
    virtual void Act() = 0;
};

/// How long the casual player looks away between two looks, unless told otherwise.
inline constexpr double CASUAL_LOOK_AWAY_SECONDS = 3;

/// "idle", "sensible", "leisurely", "casual", "monkey" or "wayward". Only the casual player takes `lookSeconds`.
std::unique_ptr<Player> MakePlayer(std::string_view name, Session& session, std::uint64_t seed,
                                   double lookSeconds = CASUAL_LOOK_AWAY_SECONDS);

} // namespace fenceline
