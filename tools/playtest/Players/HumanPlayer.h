#pragma once

#include "playtest/Players/Hand.h"
#include "playtest/Players/Player.h"
#include "playtest/Players/Shopper.h"
#include "playtest/Players/TutorialFollower.h"

namespace fenceline {

/// Plays as a person would, at a person's pace: collects coins, opens boxes, buys, claims quests, uses the skills, and
/// closes the result windows. During the tutorial it only collects coins and follows the hand.
class HumanPlayer final : public Player {
public:
    struct Habits {
        double lookSeconds;   ///< From one gesture's end, or one look at the screen, to the next.
        double noticeSeconds; ///< For a new pointing hand to catch the eye.
        bool isThrifty;       ///< Buys the cheapest thing as soon as it can, rather than saving for the best buy.
        bool isRoaming;       ///< Goes after coins off the screen, and boosts the workers or skips a cooldown.
        int smallestCrowd;    ///< Zombies close together, for a skill.
        int smallestThreat;   ///< Zombies near the fence, for a skill.
    };

    // Looks closely, and weighs every price against what it buys.
    static constexpr Habits KEEN{0.35, 0.35, false, true, 3, 3};
    static constexpr Habits LEISURELY{1.5, 1.5, false, true, 3, 3};
    /// A newcomer who glances at the game now and then, and spends on whatever is cheapest.
    static constexpr Habits CASUAL{3, 3, true, false, 1, 5};

    HumanPlayer(Session& session, const Habits& habits) : _session(session), _habits(habits) {}

    void Act() override;

private:
    /// What catches the eye between two looks: a new hand, or the rest of the coins seen at the last look.
    void ActBetweenLooks();

    // Each answers whether it found something to do.
    bool DealWithWindows();
    bool ClaimQuest();
    bool UseSkill();
    bool SpeedUp();
    bool OpenBox();
    bool CollectCoinsInReach();
    bool CollectCoinInReach();
    bool GoForCoin();
    bool WatchTheFence();

    /// The middle of the thickest knot of zombies near the fence, when there is one worth a skill.
    std::optional<Vector3> FindCrowd() const;

    Session& _session;
    const Habits _habits;
    Hand _hand{_session};
    Shopper _shopper{_session, _hand, _habits.isThrifty};
    TutorialFollower _tutorial{_session, _hand, _habits.noticeSeconds};
    double _nextMove = 0;
    std::size_t _skillsTried = 0;
    int _coinsSeen = 0; ///< At the last look, and not yet tapped.
};

} // namespace fenceline
