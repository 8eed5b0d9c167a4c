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

/// "idle", "sensible", "leisurely", "casual", "monkey" or "wayward". `lookSeconds` is the casual player's.
std::unique_ptr<Player> MakePlayer(std::string_view name, Session& session, std::uint64_t seed, double lookSeconds = 3);

} // namespace fenceline
