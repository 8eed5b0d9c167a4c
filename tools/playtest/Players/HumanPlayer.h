#pragma once

#include "playtest/Players/Hand.h"
#include "playtest/Players/Player.h"
#include "playtest/Players/Shopper.h"
#include "playtest/Players/TutorialFollower.h"

#include <span>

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
        /// Knows of zombies and prices only what the screen has shown it, rather than all that the game holds.
        bool seesOnlyTheScreen;
    };

    /// Reads the whole game, and weighs every price against what it buys.
    static constexpr Habits KEEN{.lookSeconds = 0.35,
                                 .noticeSeconds = 0.35,
                                 .isThrifty = false,
                                 .isRoaming = true,
                                 .smallestCrowd = 3,
                                 .smallestThreat = 3,
                                 .seesOnlyTheScreen = false};
    /// The same, less often.
    static constexpr Habits LEISURELY = [] {
        Habits habits = KEEN;
        habits.lookSeconds = habits.noticeSeconds = 1.5;
        return habits;
    }();
    /// A newcomer who glances at the game every `lookSeconds`, and spends on whatever is cheapest.
    static constexpr Habits Casual(double lookSeconds) {
        return {.lookSeconds = lookSeconds,
                .noticeSeconds = lookSeconds,
                .isThrifty = true,
                .isRoaming = false,
                .smallestCrowd = 1,
                .smallestThreat = 5,
                .seesOnlyTheScreen = true};
    }

    /// Even a quick person leaves this long between two touches.
    static constexpr double TOUCH_GAP_SECONDS = 0.25;

    HumanPlayer(Session& session, const Habits& habits) : _session(session), _habits(habits) {}

    void Act() override;
    /// The middle of the thickest knot of zombies near the fence that it knows of, when there is one worth a skill.
    std::optional<Vector3> FindCrowd() const;

private:
    /// What catches the eye between two looks: a new hand, or the rest of the coins seen at the last look.
    void ActBetweenLooks();

    // Each answers whether it found something to do.
    bool DealWithWindows();
    bool ClaimQuest();
    bool UseSkill();
    bool SpeedUp();
    bool OpenBox();
    /// Counts the coins in reach, and taps one of them.
    bool CollectCoinsInReach();
    bool TapCoinInReach();
    bool GoForCoin();
    /// Now and then, between looks at the fence.
    bool LookAround();
    bool WatchTheFence();

    /// The window that takes a touch, when any is open. The others are under it.
    const Component* TopWindow(std::span<const Component* const> windows) const;

    Session& _session;
    const Habits _habits;
    Hand _hand{_session};
    Shopper _shopper{_session, _hand, _habits.isThrifty, _habits.seesOnlyTheScreen};
    TutorialFollower _tutorial{_session, _hand, _habits.noticeSeconds};
    double _nextMove = 0;
    double _liftedAt = -TOUCH_GAP_SECONDS; ///< The finger, last.
    bool _wasTouching = false;
    double _lookedAroundAt = -1000;
    std::size_t _skillsTried = 0;
    int _coinsSeen = 0; ///< At the last look, and not yet tapped.
};

} // namespace fenceline
