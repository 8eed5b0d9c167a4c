#pragma once

#include "Engine/Core/Random.h"
#include "playtest/Players/Player.h"

namespace fenceline {

/// Random taps, double taps, holds, drags, cancelled touches, second fingers and losses of focus.
class MonkeyPlayer final : public Player {
public:
    MonkeyPlayer(Session& session, std::uint64_t seed) : _session(session), _random(seed + 0x6d6f6e6b6579) {}

    void Act() override;
    /// It has taken the focus away, and will give it back.
    bool IsAway() const { return _isAway; }

private:
    void Improvise();
    Vector2 AnyPoint();
    /// Half of the time on something that reacts, which blind luck would seldom hit.
    Vector2 TemptingPoint();

    Session& _session;
    RandomGenerator _random;
    double _nextMove = 0;
    std::optional<Vector2> _secondTap;
    bool _leavesMidGesture = false;
    bool _isAway = false;
};

} // namespace fenceline
