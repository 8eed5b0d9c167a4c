#include "Runtime/Gameplay/BattleField/Targeting/IEnemyWorldTargetInfo.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"
#include "Runtime/Gameplay/Fortifications/FenceController.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Gameplay/UpgradeSystem/ZoneLockWidget.h"
#include "Support/GameTest.h"
#include "playtest/Horde.h"
#include "playtest/Players/Hand.h"
#include "playtest/Players/HumanPlayer.h"
#include "playtest/Players/Shopper.h"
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
                player.Act();
                return condition();
            },
            seconds);
    }

    FenceController& Fence() const { return dynamic_cast<FenceController&>(GetInLocation<IFence>()); }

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
    for (ProductZone* zone : FindAll<ProductZone>())
        closed = closed || zone->IsOpened() ? closed : zone;
    ASSERT_NE(closed, nullptr);
    LookAt(closed->GetTransform().Position());
    for (ZoneLockWidget* lock : FindAll<ZoneLockWidget>())
        if (lock->TargetPoint() == closed->WidgetPoint())
            Tap(lock->LockButton());
    Play(0.5f);
    shopper.Look();
    LookAt(FAR_YARD);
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
            KeepHorde(*session, 30);
            return std::ranges::count_if(GetInLocation<IEnemyWorldTargetInfo>().ZombieTargets(),
                                         [](const ITarget* zombie) { return zombie->MyPosition().z < 4; }) >= 10;
        },
        60));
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
    ASSERT_TRUE(Hand::IsOnTop(shop, ScreenPointOf(shop.Object()))) << "the shop covers the result";

    EXPECT_TRUE(PlayAlong(newcomer, [this] { return tally->Results() == 1 && session->IsBooted(); }, 30));
    EXPECT_EQ(tally->Losses(), 1);
}

TEST_F(PlayerTest, APlayerLeavesAQuarterOfASecondBetweenTwoTouches) {
    StartWithTally(200);
    HumanPlayer newcomer{*session, HumanPlayer::Casual(3)};
    int touches = 0;
    double shortestGap = 1e9;
    double lastLift = -1e9;
    bool wasDown = false;
    for (int frame = 0; frame < 120 * options.framesPerSecond; ++frame) {
        newcomer.Act();
        const bool isDown = session->finger.IsBusy();
        if (isDown && !wasDown) {
            ++touches;
            shortestGap = std::min(shortestGap, session->Seconds() - lastLift);
        }
        if (wasDown && !isDown)
            lastLift = session->Seconds();
        wasDown = isDown;
        Step();
    }
    EXPECT_GT(touches, 20);
    EXPECT_GE(shortestGap, HumanPlayer::TOUCH_GAP_SECONDS);
}

TEST_F(PlayerTest, ALossIsCountedWhenTheFenceFallsNotWhenItsWindowCloses) {
    KeepThePeace();
    StartWithTally(0);
    Fence().ApplyDamage(1e9f, {});
    Step();
    EXPECT_EQ(tally->Losses(), 1);
    ASSERT_TRUE(PlayUntil([this] { return !FindAll<BattleResultWindowBase>().empty(); }, 10));
    Play(5);
    EXPECT_EQ(tally->Losses(), 1);
    EXPECT_EQ(tally->Results(), 0) << "the game takes up the result only once its window is closed";
}

} // namespace
} // namespace fenceline
