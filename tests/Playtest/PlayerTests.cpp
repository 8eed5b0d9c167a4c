/*
 * Checks the simulated players of the playtest against a running game: what they notice, when they
 * touch, and how the tally counts results. StartWithTally writes a save, starts the session and
 * attaches the tally before the first frame. Then a player or shopper acts through the session's
 * finger, and the test watches that finger, the windows and the tally. A player's Act comes before
 * each Step, so a touch is observed in the frame in which it begins.
 */
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Graphic.h"
#include "Runtime/Gameplay/BattleField/Targeting/IEnemyWorldTargetInfo.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"
#include "Runtime/Gameplay/Fortifications/FenceController.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradableZoneBase.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Gameplay/UpgradeSystem/ZoneLockWidget.h"
#include "Support/GameTest.h"
#include "playtest/Horde.h"
#include "playtest/Players/Hand.h"
#include "playtest/Players/HumanPlayer.h"
#include "playtest/Players/Shopper.h"
#include "playtest/ScreenPoints.h"
#include "playtest/Tally.h"

namespace fenceline {
namespace {

/// The yard's far end, from where the fence is out of sight.
const Vector3 FAR_YARD{0, 0, -30};
const Vector3 FENCE{0, 0, 1};

class PlayerTest : public GameTest {
protected:
    /// With a tally watching from the first frame.
    void StartWithTally(int coins) {
        // The save has to be written before the session is created, which starts from it. The
        // tally is attached before any frame is played, so it misses nothing of the start.
        GameStateData save = SaveAtLocation(0);
        save.Locations[0].Currency = coins;
        WriteSave(dataFolder.Path(), save);
        session.emplace(options);
        tally.emplace(*session, false);
        ASSERT_TRUE(PlayUntil([this] { return session->IsBooted(); }, 10));
        Play(2.3f);
    }

    /// Has the player act before each frame.
    [[nodiscard]] bool PlayAlong(Player& player, const std::function<bool()>& condition, float seconds) {
        return PlayUntil(
            [&] {
                // Acting comes before the check, so the condition sees a touch that the player has
                // just begun.
                player.Act();
                return condition();
            },
            seconds);
    }

    // A cast to a reference throws std::bad_cast if the location's fence is of another type,
    // instead of yielding null.
    FenceController& Fence() const { return dynamic_cast<FenceController&>(GetInLocation<IFence>()); }

    // Belongs to the derived fixture and is therefore destroyed before the base's session, to
    // which it was attached.
    std::optional<Tally> tally;
};

TEST_F(PlayerTest, ANewcomerChoosesOnlyAmongThePricesThatItHasSeen) {
    KeepThePeace();
    StartWithTally(0);
    Hand hand{*session};
    Shopper shopper{*session, hand, true, true};
    shopper.Look();
    EXPECT_FALSE(shopper.BestBuy()) << "nothing is affordable, and no price has been on the screen";

    ProductZone* closed = nullptr;
    // Keeps the first zone that isn't open: once one is found, the condition holds for the rest
    // and leaves it in place.
    for (ProductZone* zone : FindAll<ProductZone>())
        closed = closed || zone->IsOpened() ? closed : zone;
    ASSERT_NE(closed, nullptr);
    LookAt(closed->GetTransform().Position());
    // A lock and its zone are matched by the point that both refer to. The tap opens the panel
    // with the price.
    for (ZoneLockWidget* lock : FindAll<ZoneLockWidget>())
        if (lock->TargetPoint() == closed->WidgetPoint())
            Tap(lock->LockButton());
    Play(0.5f);
    shopper.Look();
    LookAt(FAR_YARD);
    // This look sees no price. It must not wipe out what the look before it learned.
    shopper.Look();

    const std::optional<Shopper::Wish> wish = shopper.BestBuy();
    ASSERT_TRUE(wish) << "its panel showed the price";
    EXPECT_EQ(wish->zone, closed);
    EXPECT_EQ(wish->price, closed->BuyCost());
    EXPECT_FALSE(Shopper(*session, hand, true, true).BestBuy()) << "a shopper who hasn't looked knows nothing";
}

TEST_F(PlayerTest, ANewcomerCountsOnlyTheZombiesOnTheScreen) {
    StartWithTally(0);
    ASSERT_TRUE(PlayUntil(
        [this] {
            // Called at every check, so the horde is kept up while the wait goes on. The wait ends
            // when at least 10 zombies stand nearer than z 4.
            KeepHorde(*session, 30);
            return std::ranges::count_if(GetInLocation<IEnemyWorldTargetInfo>().ZombieTargets(),
                                         [](const ITarget* zombie) { return zombie->MyPosition().z < 4; }) >= 10;
        },
        60));
    // Neither player acts here. Both are asked about the same field at the same moment, so only
    // the view and the kind of player can make their answers differ.
    const HumanPlayer newcomer{*session, HumanPlayer::Casual(3)};
    const HumanPlayer keen{*session, HumanPlayer::KEEN};

    LookAt(FENCE);
    EXPECT_TRUE(newcomer.FindCrowd());
    LookAt(FAR_YARD);
    EXPECT_FALSE(newcomer.FindCrowd());
    EXPECT_TRUE(keen.FindCrowd()) << "the keen player knows the whole field";
}

TEST_F(PlayerTest, AWindowOverAnotherIsClosedFirstSoThatALossUnderTheShopIsTakenUp) {
    KeepThePeace();
    StartWithTally(0);
    HumanPlayer newcomer{*session, HumanPlayer::Casual(3)};
    Fence().ApplyDamage(1e9f, {});
    ASSERT_TRUE(PlayUntil([this] { return !FindAll<BattleResultWindowBase>().empty(); }, 10));
    // As when a tap on the shop's button is answered late.
    GetInLocation<IHudButtonsController>().PressUpgradeMenuButtonEvent.Raise();
    ASSERT_TRUE(PlayUntil([this] { return !FindAll<UpgradeMenuViewController>().empty(); }, 1));
    Play(0.5f);
    const auto& shop = Find<UpgradeMenuViewController>();
    // Makes sure of the situation under test: with the result window on top, closing the shop
    // first would prove nothing.
    ASSERT_TRUE(Hand::IsOnTop(shop, ScreenPointOf(shop.Object()))) << "the shop covers the result";

    // A result counts once its window is closed, and here that window lies under the shop. So the
    // condition holds only after the player has closed the two in turn and the game has booted
    // again.
    EXPECT_TRUE(PlayAlong(newcomer, [this] { return tally->Results() == 1 && session->IsBooted(); }, 30));
    EXPECT_EQ(tally->Losses(), 1);
}

TEST_F(PlayerTest, APlayerLeavesAQuarterOfASecondBetweenTwoTouches) {
    StartWithTally(200);
    HumanPlayer newcomer{*session, HumanPlayer::Casual(3)};
    int touches = 0;
    double shortestGap = 1e9;
    // Far in the past, so that the first touch, which has no lift before it, can't set the
    // shortest gap.
    double lastLift = -1e9;
    bool wasDown = false;
    for (int frame = 0; frame < 120 * options.framesPerSecond; ++frame) {
        newcomer.Act();
        const bool isDown = session->finger.IsBusy();
        // The finger is read between Act and Step. A change from up to down begins a touch, and
        // the change back sets the time from which the next gap is measured.
        if (isDown && !wasDown) {
            ++touches;
            shortestGap = std::min(shortestGap, session->Seconds() - lastLift);
        }
        if (wasDown && !isDown)
            lastLift = session->Seconds();
        wasDown = isDown;
        Step();
    }
    // Without enough touches the shortest gap would keep its huge starting value and pass
    // unproven.
    EXPECT_GT(touches, 20);
    EXPECT_GE(shortestGap, HumanPlayer::TOUCH_GAP_SECONDS);
}

// The player's waits are whole frames, and one that begins later, with the game held still until then, must play the
// same game: a scenario that waits for something off the frame, such as a tune's render, is otherwise at the mercy of
// that thread's pace.
TEST_F(PlayerTest, APlayerPlaysTheSameGameWhicheverFrameItBeginsOn) {
    GameStateData save = SaveAtLocation(0);
    save.Locations[0].Currency = 1000;
    const std::vector<int> held{0, 1, 2, 3, 5, 8, 13, 21};
    std::vector<std::vector<double>> runs;
    for (const int heldFrames : held) {
        Start(save);
        // Without focus the game stands still while the frames go by, so each run hands the player
        // the same game after a different number of frames.
        session->SetFocus(false);
        Step(heldFrames);
        session->SetFocus(true);
        HumanPlayer player{*session, HumanPlayer::KEEN};
        std::vector<double>& touchedAt = runs.emplace_back();
        bool wasDown = false;
        for (int frame = 0; frame < 20 * options.framesPerSecond; ++frame) {
            player.Act();
            // The exchange returns the old state and stores the new one, which the right side then
            // reads: the condition holds in the frame in which a touch begins.
            if (!std::exchange(wasDown, session->finger.IsBusy()) && wasDown)
                touchedAt.push_back(Time::Now());
            Step();
        }
    }
    ASSERT_GT(runs[0].size(), 20U);
    // The first run, held for 0 frames, is the measure for the rest. The times are compared
    // exactly, so a shift of a single frame fails.
    for (std::size_t run = 1; run < runs.size(); ++run)
        EXPECT_EQ(runs[run], runs[0]) << "held for " << held[run] << " frames";
}

/// The touches of a run: when each began and ended, what the screen had shown of the zones before it began, and the
/// ground under the screen's middle once it was over.
struct TouchLog {
    struct Touch {
        double downAt = 0;
        double liftedAt = 0;
        std::set<const UpgradableZoneBase*> zonesSeen;
        // Stays empty while the touch lasts, and also when no ground lies under the middle of the
        // screen.
        std::optional<Vector3> viewAfter;
    };

    /// After the player has acted, before the frame.
    void Record(const Session& session) {
        // A touch is stored before this frame's zones are added, so it carries what the screen had
        // shown up to the frame before. A lift fills in the last touch, which exists because
        // wasDown is set only after one was stored.
        const bool isDown = session.finger.IsBusy();
        if (isDown && !wasDown)
            touches.push_back({.downAt = session.Seconds(), .zonesSeen = zonesSeen});
        if (wasDown && !isDown) {
            touches.back().liftedAt = session.Seconds();
            touches.back().viewAfter = GroundUnder(Screen::Get().Size() * 0.5f);
        }
        wasDown = isDown;
        for (const UpgradableZoneBase* zone : session.FindAll<UpgradableZoneBase>())
            if (IsOnScreen(ScreenPointOf(zone->GetTransform().Position())))
                zonesSeen.insert(zone);
    }

    std::vector<Touch> touches;
    std::set<const UpgradableZoneBase*> zonesSeen;
    bool wasDown = false;
};

TEST_F(PlayerTest, ANewcomerTouchesOnlyInShortLooksWithLongerOnesAwayBetween) {
    StartWithTally(300);
    constexpr double AWAY = 3;
    HumanPlayer newcomer{*session, HumanPlayer::Casual(AWAY)};
    TouchLog log;
    // The comma makes the condition false whatever was recorded, so the play runs its full 150
    // seconds. The result is then false too, and is dropped on purpose.
    std::ignore = PlayAlong(newcomer, [&] { return log.Record(*session), false; }, 150);
    ASSERT_GT(log.touches.size(), 30u);

    // A look begins with its first touch, and takes in the touches begun soon enough after it.
    double lookStart = log.touches.front().downAt;
    double lastLift = 0;
    int looks = 1;
    for (const TouchLog::Touch& touch : log.touches) {
        // A touch this late can't belong to the current look, so it must open a new one, and at
        // least AWAY after the last lift: after a lift at 10 s, not before 13 s. The tiny
        // allowance is for rounding.
        if (touch.downAt > lookStart + HumanPlayer::LOOK_SECONDS) {
            EXPECT_GE(touch.downAt, lastLift + AWAY - 1e-6) << "a touch at " << touch.downAt << " s";
            lookStart = touch.downAt;
            ++looks;
        }
        lastLift = touch.liftedAt;
    }
    EXPECT_GT(looks, 10);
}

TEST_F(PlayerTest, ANewcomerFindsZonesBySweepingTheYardNotByPanningStraightToThem) {
    KeepThePeace();
    StartWithTally(0);
    LookAt(FENCE);
    Hand hand{*session};
    Shopper shopper{*session, hand, true, true};
    const std::vector<UpgradableZoneBase*> zones = FindAll<UpgradableZoneBase>();
    std::set<const UpgradableZoneBase*> seen;
    // The shopper and the test take in the same view together, so that `seen` holds what the
    // shopper has had a chance to see.
    const auto look = [&] {
        shopper.Look();
        for (const UpgradableZoneBase* zone : zones)
            if (IsOnScreen(ScreenPointOf(zone->GetTransform().Position())))
                seen.insert(zone);
    };
    look();
    ASSERT_LT(seen.size(), zones.size()) << "some are out of sight at first";

    // From the fence the zones out of sight are behind it, down the screen, and a sweep begins on new ground
    // elsewhere. A drag that heads for a zone pulls it straight towards the middle of the screen.
    ASSERT_TRUE(shopper.LookAround());
    // The gesture is known in full as soon as the drag begins, so its direction can be checked
    // before a frame is played.
    const Finger::Gesture drag = session->finger.Current().value();
    for (const UpgradableZoneBase* zone : zones) {
        const Vector2 towardsMiddle = Screen::Get().Size() * 0.5f - ScreenPointOf(zone->GetTransform().Position());
        const float cosine = glm::dot(Normalized(drag.to - drag.from), Normalized(towardsMiddle));
        // Two directions less than 5 degrees apart count as the same, which is a cosine above
        // about 0.996. Zones already seen are left out, since a drag may pass along them by
        // chance.
        EXPECT_TRUE(seen.contains(zone) || cosine < std::cos(glm::radians(5.0f)))
            << "it heads for a zone at " << ScreenPointOf(zone->GetTransform().Position()).y << " on the screen";
    }

    // The first round finishes the drag begun above; the test for 0 comes first so that no second
    // one is started. Later rounds each begin a new drag, up to 12 in all, and end early when the
    // shopper has nowhere left to look.
    for (int pan = 0; pan < 12 && (pan == 0 || shopper.LookAround()); ++pan) {
        while (session->finger.IsBusy())
            Step();
        // The view gets half a second to come to rest after the lift before it is looked at.
        Play(0.5f);
        look();
    }
    EXPECT_EQ(seen.size(), zones.size()) << "the sweep finds them all";
}

TEST_F(PlayerTest, ANewcomersAimAtACrowdStraysByAFingersBreadth) {
    // Set before the session starts. A short cooldown brings the skills back often enough to
    // collect several aims within the time allowed.
    Configure([](MainConfig& config) { config.Level.Maps[0].Skill.RestoreCooldown = 2; });
    StartWithTally(1000);
    LookAt(FENCE);
    HumanPlayer newcomer{*session, HumanPlayer::Casual(1), 7};
    // From the crowd that it saw to where its finger lifted, on the ground.
    std::vector<Vector3> misses;
    for (int frame = 0; frame < 150 * options.framesPerSecond && misses.size() < 8; ++frame) {
        KeepHorde(*session, 30);
        // Asked before Act, so that it is the crowd on which the player bases an aim begun in this
        // same frame.
        const std::optional<Vector3> crowd = newcomer.FindCrowd();
        const bool wasBusy = session->finger.IsBusy();
        newcomer.Act();
        const std::optional<Finger::Gesture>& gesture = session->finger.Current();
        // Counts a gesture only in the frame in which it begins, and only if it starts on a skill
        // button. Its end point is already set then, so the miss can be worked out at once.
        if (!wasBusy && gesture && crowd && std::ranges::any_of(FindAll<SkillButton>(), [&](const SkillButton* button) {
                return Hand::IsOnTop(*button, gesture->from);
            }))
            misses.push_back(GroundUnder(gesture->to).value() - *crowd);
        Step();
    }
    ASSERT_GE(misses.size(), 4u);
    EXPECT_LE(glm::length(misses.front()), HumanPlayer::AIM_ERROR + 0.01f) << "the first aim is at the crowd itself";

    // Later ones allow for the lead that it saw, and for where the mark showed that the skill couldn't be used.
    Vector3 mean{};
    float widest = 0;
    // The first aim is left out, so the mean divides by one less than the count. The check for at
    // least 4 misses above keeps that from being zero and makes sure that misses[1] exists.
    for (const Vector3& miss : misses | std::views::drop(1)) {
        mean += miss / static_cast<float>(misses.size() - 1);
        widest = std::max(widest, glm::distance(miss, misses[1]));
    }
    EXPECT_GT(widest, 0.1f) << "a finger is never where it means to be twice over";
    EXPECT_LT(mean.z, -0.3f) << "the mark showed up the screen from the finger, so the finger comes down nearer";
}

TEST_F(PlayerTest, TheShopsBadgeIsInSightOverItsButtonAndNotUnderTheShop) {
    KeepThePeace();
    // Enough coins for something in the shop, without which the badge wouldn't appear.
    StartWithTally(100000);
    const HudButton& button = GetInLocation<IHudButtonsController>().UpgradeMenuButton();
    ASSERT_TRUE(PlayUntil([&] { return button.AlertBadge()->IsActive(); }, 5)) << "something in the shop is affordable";
    const Graphic& badge = button.AlertBadge()->GetComponent<Graphic>();
    EXPECT_TRUE(Hand::IsInSight(badge));

    Tap(button);
    ASSERT_TRUE(PlayUntil([this] { return !FindAll<UpgradeMenuViewController>().empty(); }, 2));
    // Gives the shop a second to open fully, as it must lie over the badge before the sight is
    // checked.
    Play(1);
    EXPECT_FALSE(Hand::IsInSight(badge)) << "the shop covers it";
}

TEST_F(PlayerTest, ALossIsCountedWhenTheFenceFallsNotWhenItsWindowCloses) {
    KeepThePeace();
    StartWithTally(0);
    Fence().ApplyDamage(1e9f, {});
    Step();
    EXPECT_EQ(tally->Losses(), 1);
    ASSERT_TRUE(PlayUntil([this] { return !FindAll<BattleResultWindowBase>().empty(); }, 10));
    // Nobody closes the window in these five seconds. The loss must not be counted again while it
    // stands open, and the result must not be counted yet.
    Play(5);
    EXPECT_EQ(tally->Losses(), 1);
    EXPECT_EQ(tally->Results(), 0) << "the game takes up the result only once its window is closed";
}

} // namespace
} // namespace fenceline
