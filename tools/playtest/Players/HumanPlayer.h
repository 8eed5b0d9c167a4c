#pragma once

#include "Engine/Core/Random.h"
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
        double lookSeconds;   ///< Looking away, from the end of one look to the start of the next.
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
    /// A newcomer who glances at the game, looks away for `lookSeconds`, and spends on whatever is cheapest.
    static constexpr Habits Casual(double lookSeconds) {
        return {.lookSeconds = lookSeconds,
                .noticeSeconds = 0.5,
                .isThrifty = true,
                .isRoaming = false,
                .smallestCrowd = 1,
                .smallestThreat = 5,
                .seesOnlyTheScreen = true};
    }

    /// Even a quick person leaves this long between two touches.
    static constexpr double TOUCH_GAP_SECONDS = 0.25;
    /// A look is one burst of attention, of at most this long from its start. Its touches are all begun within it.
    static constexpr double LOOK_SECONDS = 1.5;
    /// How far from where it means, on the ground, a finger that aims a skill may come down.
    static constexpr float AIM_ERROR = 0.6f;

    HumanPlayer(Session& session, const Habits& habits, std::uint64_t seed = 1)
        : _session(session), _habits(habits), _random(seed + 0x61696d) {}

    void Act() override;
    /// The middle of the thickest knot of zombies near the fence that it knows of, when there is one worth a skill.
    std::optional<Vector3> FindCrowd() const;

private:
    /// One step of a look, deciding from what the screen shows now. False when there is nothing to do or wait for.
    bool Decide();
    void EndLook();

    // Each answers whether it found something to do.
    bool DealWithWindows();
    bool ClaimQuest();
    bool UseSkill();
    bool SpeedUp();
    bool OpenBox();
    bool TapCoinInView();
    bool GoForCoin();
    /// Now and then, between looks at the fence.
    bool LookAround();
    bool WatchTheFence();

    /// Where a finger that means to strike `crowd` lifts: the code's lead and the area's edges, or, for one that sees
    /// only the screen, its own guess at them with a finger's error.
    Vector2 AimAt(const Vector3& crowd);
    /// While a skill is being aimed: where its mark shows against the finger, and in which colour.
    void WatchAim();

    /// The window that takes a touch, when any is open. The others are under it.
    const Component* TopWindow(std::span<const Component* const> windows) const;

    Session& _session;
    const Habits _habits;
    Hand _hand{_session};
    Shopper _shopper{_session, _hand, _habits.isThrifty, _habits.seesOnlyTheScreen};
    TutorialFollower _tutorial{_session, _hand, _habits.noticeSeconds};
    RandomGenerator _random;
    std::optional<double> _lookStartedAt; ///< Empty while it looks away.
    double _nextLook = 0;
    double _liftedAt = -TOUCH_GAP_SECONDS; ///< The finger, last.
    bool _wasTouching = false;
    double _lookedAroundAt = -1000;
    std::size_t _skillsTried = 0;
    // What it has seen of its own aims.
    std::optional<Vector2> _aimedAt;  ///< Where the finger is bound, while it aims.
    float _leadSeen = 0;              ///< How far up the screen from the finger the mark showed.
    std::optional<Vector3> _missedAt; ///< The mark was the colour of a skill that can't be used there.
};

} // namespace fenceline
