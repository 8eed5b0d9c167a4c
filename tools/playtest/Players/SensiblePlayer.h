#pragma once

#include "playtest/Players/Hand.h"
#include "playtest/Players/Player.h"
#include "playtest/Players/Shopper.h"
#include "playtest/Players/TutorialFollower.h"

namespace fenceline {

/// Plays as an attentive person would, at a person's pace: collects coins, opens boxes, buys, claims quests, uses the
/// skills and the speed-up, and closes the result windows. During the tutorial it only collects coins and follows the hand.
class SensiblePlayer final : public Player {
public:
    // Seconds from one gesture's end, or one look at the screen, to the next.
    static constexpr double KEEN = 0.35;
    static constexpr double LEISURELY = 1.5;

    explicit SensiblePlayer(Session& session, double reactionSeconds = KEEN)
        : _session(session), _reactionSeconds(reactionSeconds) {}

    void Act() override;

private:
    // Each answers whether it found something to do.
    bool DealWithWindows();
    bool ClaimQuest();
    bool UseSkill();
    bool SpeedUp();
    bool OpenBox();
    bool CollectCoinInReach();
    bool GoForCoin();
    bool WatchTheFence();

    /// The middle of the thickest knot of zombies near the fence, when there is one worth a skill.
    std::optional<Vector3> FindCrowd() const;

    Session& _session;
    const double _reactionSeconds;
    Hand _hand{_session};
    Shopper _shopper{_session, _hand};
    TutorialFollower _tutorial{_session, _hand};
    double _nextMove = 0;
    std::size_t _skillsTried = 0;
};

} // namespace fenceline
