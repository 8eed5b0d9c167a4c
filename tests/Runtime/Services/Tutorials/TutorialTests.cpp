/*
 * Plays real sessions from prepared saves and checks how the lessons start, wait, point, end and
 * are recorded. Many tests call StartAtStep, which records the earlier steps and empties the
 * wallet, and then use SetCoins to decide the moment at which the lesson can begin. From there
 * either a simulated player follows the hand through FollowUntil, or the test taps at the
 * fingertip itself. The time scale shows that a lesson is waiting for a tap, and the tutorial data
 * service shows that its step is done. ExpectNormalPlay checks that a lesson has left nothing of
 * itself behind.
 */
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Runtime/Data/Persistent/GameStateData.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/Fortifications/FenceController.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/Mines.h"
#include "Runtime/Gameplay/QuestSystem/QuestItemBase.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Resources/LootCoin.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/View/SkipCooldownButton.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/HUD/GameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/HUD/IHudScreenManager.h"
#include "Runtime/Gameplay/UI/HUD/SettingsPanel.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialPointer.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeWidgetBase.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/ITutorialDataService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"
#include "Runtime/Services/Tutorials/MainTutorial.h"
#include "Runtime/Services/Tutorials/TutorialStage.h"
#include "Support/GameTest.h"
#include "Support/LogCapture.h"
#include "playtest/Players/HumanPlayer.h"

#include <gmock/gmock.h>

namespace fenceline {
namespace {

using testing::ElementsAreArray;

// Holds the step last handed to StartAtStep, which IsStepDone and FollowToEndOfStep ask about.
// Tests that call Start themselves must look at Recorded or IsFinished instead.
class TutorialTest : public GameTest {
protected:
    /// With the earlier steps recorded and nothing bought. No zombie comes, so the coins are the test's to give.
    template <class Step>
    void StartAtStep() {
        _step = TypeOf<Step>()->name;
        GameStateData save = SaveAtLocation(0);
        // Cuts the list from this step's name to the end, so the step and those after it are still
        // to come. If the name weren't in the save, find would return the end, nothing would be
        // erased, and no step would be left to run.
        save.CompletedTutorials.erase(std::ranges::find(save.CompletedTutorials, _step), save.CompletedTutorials.end());
        KeepThePeace();
        Start(save);
        // With an empty wallet, a step that has a price can't begin before the test hands out the
        // coins.
        SetCoins(0);
        Play(1);
    }

    // Changes the first location only, which is the one that StartAtStep plays. Call it before
    // StartAtStep.
    void ConfigureCamp(std::function<void(MapCollections&)> adjust) {
        Configure([adjust = std::move(adjust)](MainConfig& config) { adjust(config.Level.Maps.at(0)); });
    }

    // Spends whatever is there and then adds the amount, so the wallet passes through zero even
    // when it goes from one sum to a slightly different one.
    void SetCoins(int amount) const {
        auto& wallet = Get<IStatsService>();
        wallet.TrySpendMoney(wallet.CurrencyAmount());
        wallet.AddMoney(amount);
    }

    /// As the sensible player, who collects coins and otherwise touches only where the hand points.
    [[nodiscard]] bool FollowUntil(const std::function<bool()>& condition, float seconds = 10) {
        // Each call makes a fresh player, which remembers nothing of an earlier call.
        HumanPlayer player{*session, HumanPlayer::KEEN};
        // The condition is asked before each act, and once it holds the player does nothing more.
        // The comma drops the result of Act and yields false, which keeps the game running.
        return PlayUntil([&] { return condition() || (player.Act(), false); }, seconds);
    }

    // A reference into the running session's service. Copy the list if it is to be compared after
    // a Quit.
    const std::vector<std::string>& Recorded() const { return Get<ITutorialDataService>().CompletedTutorials(); }
    // IsPlaying is asked first, so the service isn't looked up once the battle is over.
    bool IsFinished() const { return session->IsPlaying() && Get<ITutorialService>().IsAllTutorialCompleted(); }
    bool IsStepDone() const { return Get<ITutorialDataService>().IsStepCompleted(_step); }
    [[nodiscard]] bool FollowToEndOfStep() {
        return FollowUntil([this] { return IsStepDone(); });
    }

    TutorialScreen& Overlay() const { return Get<IHudScreenManager>().GetTutorialScreen(); }
    // The comparison is exact, so a scale somewhere between normal speed and the slowest doesn't
    // count yet.
    static bool IsSlowMotion() { return Time::Scale() == TutorialConst::MIN_TIMESCALE; }
    [[nodiscard]] bool PlayUntilSlowMotion() { return PlayUntil(IsSlowMotion, 20); }
    // Taps where the hand is drawn rather than at a known control, so a hand that points at the
    // wrong place makes the test fail.
    void TapAtHand() { Tap(Overlay().Pointer().Fingertip()); }

    // A lesson lifts a control by moving it under the overlay's object, so finding one of that
    // type there means it is lifted.
    template <class T>
    bool IsLifted() const {
        return Overlay().Object().FindInChildren<T>() != nullptr;
    }

    // Checks that no lesson holds the game. It also closes the windows, moves the camera and lets
    // at least a second pass, so whatever depends on those must be checked before it is called.
    void ExpectNormalPlay() {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Overlay().Object().IsActive());
        // The overlay is inactive by now, and a button forgotten beneath it would be missed
        // without IncludeInactive.
        EXPECT_EQ(Overlay().Object().FindInChildren<UIButton>(Search::IncludeInactive), nullptr);
        EXPECT_EQ(FindAll<GameplayScreen>().size(), 1U);

        // An open window could take the drag that is meant for the map.
        Get<WindowManager>().CloseAll();
        LookAt({0, 0, 5});
        Play(0.5f);
        // The world's origin serves as a mark on the ground: if the map follows the drag, the mark
        // moves up the screen by more than 50 pixels.
        const Vector2 before = ScreenPointOf(Vector3{});
        Hand{*session}.PanTo({});
        Play(0.5f);
        EXPECT_GT(ScreenPointOf(Vector3{}).y, before.y + 50) << "the map doesn't follow a drag";
    }

    // The location must have a mine of this resource, since the result of the search is
    // dereferenced unchecked. The vector is a temporary list of pointers, so the reference
    // outlives it, but not the session: fetch the mine anew after a Restart.
    ResourceSourceBase& Mine(MineralResourceType resource) const {
        const std::vector<ResourceSourceBase*> mines = FindAll<ResourceSourceBase>();
        return **std::ranges::find(mines, resource, &ResourceSourceBase::ResourceType);
    }

private:
    // Set by StartAtStep, and empty until then.
    std::string_view _step;
};

// Plays the whole tutorial from a plain start, with the zombies coming, and compares the names as
// literals, so that renaming a step's class is noticed here.
TEST_F(TutorialTest, FollowingTheHandRecordsEveryStepInOrderWellBeforeTheLastWave) {
    Start();
    // Also stops when the battle ends, so that a lost battle is reported at once by the next line
    // instead of after 600 seconds.
    ASSERT_TRUE(FollowUntil([this] { return !session->IsPlaying() || IsFinished(); }, 600));
    ASSERT_TRUE(session->IsPlaying()) << "the battle ended first";

    // The names are those in players' save files.
    EXPECT_THAT(Recorded(),
                ElementsAreArray({"OpenProductZoneStep", "TakeFirstDropGoldStep", "PurchaseGunSpeedUpgradeStep",
                                  "UseMissileSkillStep", "UpgradeGunProductZoneStep", "UpgradeIronMineStep",
                                  "ShowFirstQuestStep", "OpenCrossbowProductZoneStep", "GetQuestRewardStep",
                                  "OpenWoodMineStep", "HireMinerCharacterStep", "HireShooterCharacterStep",
                                  "PressSpeedUpButtonStep", "HireSellerCharacterStep"}));
    // With ten waves, index 8 would pass, since 9 is less than 10, and index 9 would fail.
    EXPECT_LT(Get<ILocationDataService>().EnemyWaveIndex() + 1,
              std::ssize(session->Config().Level.Maps[0].BattleField.Waves));
    EXPECT_FALSE(Get<ITutorialService>().IsRunning());
    ExpectNormalPlay();
}

// Quits twice in each step where it can, and checks after each restart that no recorded step is
// lost and that the tutorial still reaches its end.
TEST_F(TutorialTest, ResumesAfterAQuitInEveryStep) {
    // The second quit falls between two taps of the step, wherever it has more than one.
    const std::array<std::function<bool()>, 2> moments{
        // The first quest is shown with no overlay.
        [this] { return Overlay().Object().IsActive() || Get<TutorialStage>().IsHeld(); },
        [this] { return Overlay().Pointer().IsShown() && session->finger.IsBusy(); },
    };
    Start();
    for (std::size_t step = 0; step < MainTutorial::NAMES.size(); ++step) {
        SCOPED_TRACE(MainTutorial::NAMES[step]);
        // Counts from zero: step 0 is past once one name is recorded.
        const auto isPast = [&] { return session->IsPlaying() && Recorded().size() > step; };
        for (const auto& isMoment : moments) {
            // The second moment may never come in a step, so the wait also ends when the step is
            // past.
            ASSERT_TRUE(FollowUntil([&] { return isPast() || (session->IsPlaying() && isMoment()); }, 300));
            Play(0.2f);
            // A copy, because the list behind Recorded belongs to the session that is about to
            // quit.
            const std::vector<std::string> recorded = Recorded();
            // Comparing addresses picks out the first of the two moments. Only there must the step
            // still be running; by the second it may rightly be done.
            if (&isMoment == moments.data())
                ASSERT_EQ(recorded.size(), step) << "the first quit didn't come while the step ran";
            Quit();
            Restart();
            // More may be recorded than before, but not less.
            ASSERT_GE(Recorded().size(), recorded.size());
        }
        // Finishes the step after its second quit, so that the next round begins with the next
        // step.
        ASSERT_TRUE(FollowUntil(isPast, 300));
    }
    EXPECT_THAT(Recorded(), ElementsAreArray(MainTutorial::NAMES));
}

// A win carries an unfinished tutorial on to the next location.
TEST_F(TutorialTest, CanBeFinishedInEveryLocationOnTheShortestScreen) {
    options.size = {720, 960};
    Configure([](MainConfig& config) {
        // A fence this strong keeps the battle from being lost while the lessons are followed.
        for (MapCollections& location : config.Level.Maps)
            location.BattleField.FenceStartHP = 1e6f;
    });
    const auto locations = std::ssize(LoadMainConfig().Level.Maps);
    for (int location = 0; location < locations; ++location) {
        GameStateData save = SaveAtLocation(location);
        save.CompletedTutorials.clear();
        // Enough money that the lessons needn't wait for coins to be collected.
        save.Locations.at(location).Currency = 100'000;
        Start(save);
        EXPECT_TRUE(FollowUntil([this] { return IsFinished(); }, 600))
            << "in location " << location << ", after " << Recorded().size() << " steps";
    }
}

// Takes the wallet to one coin below the price and back at several stages of the lesson. The
// lesson must not start, must withdraw, or must let go in the middle, and must still be there when
// the price can be paid again.
TEST_F(TutorialTest, WaitsForTheLivePriceAndLetsGoOfAPlayerWhoCanNoLongerPay) {
    StartAtStep<OpenProductZoneStep>();
    ASSERT_TRUE(FollowToEndOfStep());
    // Makes the next upgrade dearer than the 48 coins with which other tests begin this step, so a
    // fixed price in the lesson would show.
    Mine(MineralResourceType::Iron).IncreaseLevel();
    // The first five names lead up to UpgradeIronMineStep, which is therefore the one that runs
    // after the restart.
    for (const std::string_view step : std::span{MainTutorial::NAMES}.first(5))
        Get<ITutorialDataService>().CompletedTutorStep(step);
    SetCoins(0);
    Quit();
    Restart();
    Play(1);

    // Looked up again, since the restart has replaced the scene.
    const ResourceSourceBase& iron = Mine(MineralResourceType::Iron);
    const int price = iron.UpgradeCost();
    ASSERT_GT(price, 48);
    SetCoins(price - 1);
    Play(3);
    ExpectNormalPlay();

    // The price is there for a tenth of a second only, so a lesson that has just begun must give
    // up again.
    SetCoins(price);
    Play(0.1f);
    SetCoins(price - 1);
    Play(3);
    ExpectNormalPlay();

    SetCoins(price);
    ASSERT_TRUE(FollowUntil([this] { return IsLifted<UpgradeWidgetBase>(); }));
    ASSERT_TRUE(PlayUntilSlowMotion());
    // The money goes while the panel is lifted and the game slowed. Two frames must be enough to
    // put everything back.
    SetCoins(0);
    Step(2);
    ExpectNormalPlay();

    SetCoins(price);
    EXPECT_TRUE(FollowUntil([&] { return iron.CurrentLevel() == 3; }));
}

// Steps must look at the state of the game and not only at what happens after they begin, or a
// player who was quicker would be stuck.
TEST_F(TutorialTest, WhatThePlayerHasDoneMeanwhileCounts) {
    StartAtStep<OpenWoodMineStep>();
    SetCoins(Mine(MineralResourceType::Wood).BuyCost());
    ASSERT_TRUE(Mine(MineralResourceType::Wood).TryBuyZone());
    Step(3);
    EXPECT_TRUE(IsStepDone());

    // The box opened before the step has looked for it, and while the step flies to it.
    for (const float seconds : {0.0f, 0.2f}) {
        // The box is opened at once in the first round, and 0.2 seconds after the purchase in the
        // second.
        StartAtStep<HireMinerCharacterStep>();
        SetCoins(65);
        // The 65 coins are the exact price, so an empty wallet marks the moment of the purchase.
        ASSERT_TRUE(FollowUntil([this] { return Get<IStatsService>().CurrencyAmount() == 0; }));
        Play(seconds);
        for (PackedBoxController* box : FindAll<PackedBoxController>())
            if (box->MyLabel() == PackedBoxController::MINER_LABEL)
                box->Interact();
        EXPECT_TRUE(PlayUntil([this] { return IsStepDone(); }, 3)) << "opened after " << seconds << " s";
    }
}

// A tap would shut the panel again, so the hand waits until it has unfolded and been lifted.
TEST_F(TutorialTest, APanelIsLiftedAndPointedAtOnlyOnceItHasUnfolded) {
    // Returns two times in seconds, both counted from the frame in which the menu is shown: until
    // the panel is lifted, and until the game slows again for the hand.
    const auto timePanel = [this](const std::function<bool()>& isMenuShown, const std::function<bool()>& isUnpacked) {
        SetCoins(48);
        EXPECT_TRUE(FollowUntil(isUnpacked));
        EXPECT_TRUE(PlayUntilSlowMotion());
        const Vector2 hand = Overlay().Pointer().Fingertip();
        // Begun directly rather than through Tap, so that the PlayUntil below can watch for the
        // first frame with the menu and start the clock there.
        session->finger.Begin({hand, hand});
        EXPECT_TRUE(PlayUntil(isMenuShown, 1));
        const double opened = Time::Now();
        EXPECT_TRUE(PlayUntil([this] { return IsLifted<UpgradeWidgetBase>(); }, 1));
        const double lifted = Time::Now() - opened;
        // Between the lifting and the pointing the hand must be hidden.
        EXPECT_FALSE(Overlay().Pointer().IsShown());
        EXPECT_TRUE(PlayUntil(IsSlowMotion, 1));
        return std::pair{lifted, Time::Now() - opened};
    };
    // Two frames of tolerance are about 0.033 seconds, so an expected 0.1 passes from about 0.067
    // to 0.133.
    constexpr double FRAME = 1.0 / 60;

    StartAtStep<UpgradeGunProductZoneStep>();
    const std::vector<ProductZone*> zones = FindAll<ProductZone>();
    const ProductZone& gun = **std::ranges::find(zones, ProductType::Gun, &ProductZone::MyProduct);
    const auto [gunLifted, gunPointed] = timePanel([&] { return gun.MenuState() == UpgradeZoneState::ShowMenu; },
                                                   [&] { return gun.IsOpenViewProcessCompleted(); });
    EXPECT_NEAR(gunLifted, 0.1, 2 * FRAME);
    EXPECT_NEAR(gunPointed, 0.2, 2 * FRAME);

    StartAtStep<UpgradeIronMineStep>();
    const ResourceSourceBase& iron = Mine(MineralResourceType::Iron);
    // The mine has nothing to unpack, so its second condition holds from the start.
    const auto [ironLifted, ironPointed] =
        timePanel([&] { return iron.MenuState() == UpgradeZoneState::ShowMenu; }, [] { return true; });
    // The mine's panel is lifted 0.1 seconds later than the gun's, and in both cases the hand
    // follows 0.1 seconds after the lifting.
    EXPECT_NEAR(ironLifted, 0.2, 2 * FRAME);
    EXPECT_NEAR(ironPointed, 0.3, 2 * FRAME);
}

// While the panel unfolds, the world takes no touches, and nothing on the screen says so yet: a button of the HUD that
// the player was already reaching for still answers, and the lesson goes on from there.
TEST_F(TutorialTest, AButtonOfTheHudAnswersWhileALessonUnseenWaitsForAPanel) {
    StartAtStep<UpgradeGunProductZoneStep>();
    const std::vector<ProductZone*> zones = FindAll<ProductZone>();
    const ProductZone& gun = **std::ranges::find(zones, ProductType::Gun, &ProductZone::MyProduct);
    SetCoins(48);
    ASSERT_TRUE(FollowUntil([&] { return gun.IsOpenViewProcessCompleted(); }));
    ASSERT_TRUE(PlayUntilSlowMotion());
    TapAtHand();
    // These two checks pin down the short gap that the test is about: the menu is shown, but not
    // lifted yet.
    ASSERT_EQ(gun.MenuState(), UpgradeZoneState::ShowMenu);
    ASSERT_FALSE(IsLifted<UpgradeWidgetBase>()) << "the panel is up already";

    const Owner listener;
    int presses = 0;
    HudButton& shop = GetInLocation<IHudButtonsController>().UpgradeMenuButton();
    shop.PressButtonEvent.Subscribe(&listener, [&] { ++presses; });
    Tap(shop);
    // Exactly one press: the tap is neither swallowed nor delivered twice.
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(FollowToEndOfStep());
}

// A player who opens the mine's panel on the camera's way finds the hand going straight to it.
TEST_F(TutorialTest, APanelOpenedOnTheWayIsLiftedAfterItsOwnPause) {
    const auto timeOpenPanel = [this](MineralResourceType resource, int coins) {
        ResourceSourceBase& mine = Mine(resource);
        SetCoins(coins);
        // Held without an active overlay means that the camera is still on its way.
        EXPECT_TRUE(PlayUntil([this] { return Get<TutorialStage>().IsHeld(); }, 1));
        Play(0.1f);
        // Opens the panel without a touch, 0.1 seconds into the camera's way.
        mine.Interact();
        EXPECT_EQ(mine.MenuState(), UpgradeZoneState::ShowMenu);
        EXPECT_TRUE(PlayUntil([this] { return Overlay().Object().IsActive(); }, 1));
        // The clock starts when the overlay becomes active, not when the panel opens.
        const double blocked = Time::Now();
        EXPECT_TRUE(PlayUntil([this] { return IsLifted<UpgradeWidgetBase>(); }, 1));
        return Time::Now() - blocked;
    };
    constexpr double FRAME = 1.0 / 60;

    StartAtStep<UpgradeIronMineStep>();
    EXPECT_NEAR(timeOpenPanel(MineralResourceType::Iron, 48), 0.1, 2 * FRAME);
    StartAtStep<OpenWoodMineStep>();
    // Half a frame of tolerance means the same frame: by then the wood mine's panel has had its
    // pause, while the iron mine's needs 0.1 seconds more.
    EXPECT_NEAR(timeOpenPanel(MineralResourceType::Wood, 60), 0, FRAME / 2);
}

// The same tap is made during the step and after it. The second one opens the menu, which proves
// that the first was really held back and didn't just miss.
TEST_F(TutorialTest, TheFirstQuestIsShownOverAnInterfaceThatTakesNoTaps) {
    StartAtStep<ShowFirstQuestStep>();
    ASSERT_TRUE(PlayUntil([this] { return Get<TutorialStage>().IsHeld(); }, 4));
    Play(0.5f);
    EXPECT_FALSE(Overlay().Object().IsActive());
    Tap(GetInLocation<IHudButtonsController>().UpgradeMenuButton());
    Play(0.5f);
    EXPECT_THAT(FindAll<UpgradeMenuViewController>(), testing::IsEmpty());

    EXPECT_TRUE(PlayUntil([this] { return IsStepDone(); }, 5));
    Tap(GetInLocation<IHudButtonsController>().UpgradeMenuButton());
    Play(0.5f);
    EXPECT_THAT(FindAll<UpgradeMenuViewController>(), testing::SizeIs(1));
}

TEST_F(TutorialTest, APanelOrWindowThatIsShutOrOpenedAtTheWrongMomentIsPutRight) {
    StartAtStep<OpenCrossbowProductZoneStep>();
    SetCoins(55);
    ASSERT_TRUE(PlayUntilSlowMotion());
    // One more coin makes the panel redraw itself without being opened.
    Get<IStatsService>().AddMoney(1);
    Play(1);
    EXPECT_FALSE(IsLifted<UpgradeWidgetBase>()) << "a redraw was taken for an opening";

    TapAtHand();
    // Shuts the menu right after the tap that opened it, before the lesson can lift it.
    for (ProductZone* zone : FindAll<ProductZone>())
        zone->HideMenu();
    Play(0.3f);
    // The settings now lie over the field, and the player must still be led to the end of the
    // step.
    Find<GameplayScreen>().Object().GetInChildren<SettingsPanel>(Search::IncludeInactive).Show();
    EXPECT_TRUE(FollowToEndOfStep());

    StartAtStep<PurchaseGunSpeedUpgradeStep>();
    SetCoins(30);
    ASSERT_TRUE(PlayUntilSlowMotion());
    TapAtHand();
    // The window is closed twice, first before its row is lifted and then while the row is in the
    // overlay. Both times the lesson must begin again with opening it.
    Get<WindowManager>().CloseAll();
    ASSERT_TRUE(FollowUntil([this] { return IsLifted<UpgradeViewItem>(); }));
    ASSERT_TRUE(PlayUntilSlowMotion());
    Get<WindowManager>().CloseAll();
    EXPECT_TRUE(FollowToEndOfStep());
}

TEST_F(TutorialTest, TheHoleFollowsTheCoinAndItsCollectionIsRememberedThoughThePoolReusesIt) {
    StartAtStep<TakeFirstDropGoldStep>();
    // Raises the spawner's event itself, since no zombie dies here. The return type is spelled out
    // because the lambda would otherwise return a copy of the coin.
    const auto drop = [this](const Vector3& position) -> LootCoin& {
        LootCoin& coin = Get<IItemGenerator>().CreateLootCoin(position);
        auto& spawner = GetInLocation<IEnemySpawner>();
        spawner.OnDropLootFromEnemyEvent.Raise(spawner, coin);
        return coin;
    };
    LootCoin& coin = drop({0, 0, 5});
    ASSERT_TRUE(PlayUntilSlowMotion());
    coin.GetTransform().SetPosition({3, 0, 7});
    Step();

    const Vector2 point = ScreenPointOf(coin.MyPosition());
    EXPECT_LT(glm::distance(Overlay().Pointer().Fingertip(), point), 1);
    // The hole is round: 145 pixels straight up is still inside it, while 110 across and 110 up is
    // about 156 pixels away and outside. A square hole reaching 145 pixels would fail the second
    // check.
    EXPECT_FALSE(Canvas::IsOverInterface(point + Vector2{0, 145}));
    EXPECT_TRUE(Canvas::IsOverInterface(point + Vector2{110, 110}));

    coin.Interact();
    // The pool must hand out the very same object, or the test would prove nothing. The coin now
    // looks uncollected again, so the step must have noted the collection when it happened.
    ASSERT_EQ(&drop({0, 0, 9}), &coin);
    Step(2);
    EXPECT_TRUE(IsStepDone());
}

TEST_F(TutorialTest, EitherResultStopsAStepAndGivesBackWhatItTook) {
    // A defeat, by breaking the fence, and a victory, by announcing that the waves are over.
    const std::array<std::function<void()>, 2> results{
        [this] { Find<FenceController>().ApplyDamage(1e6f, {}); },
        [this] { GetInLocation<IEnemySpawner>().AllWavesCompletedEvent.Raise(GetInLocation<IEnemySpawner>()); },
    };
    for (const auto& endBattle : results) {
        StartAtStep<HireMinerCharacterStep>();
        SetCoins(65);
        ASSERT_TRUE(FollowUntil([this] { return IsLifted<UpgradeViewItem>(); }));
        ASSERT_TRUE(PlayUntilSlowMotion());
        const auto& shop = Find<UpgradeMenuViewController>();

        endBattle();
        // Checked before ExpectNormalPlay, which closes the shop's window.
        EXPECT_TRUE(shop.GetLayoutGroup().IsEnabled());
        // The lifted row must be back in its old place: the comparison covers the order too, so a
        // row put back at the end would fail unless it was last.
        EXPECT_EQ(shop.Object().FindAllInChildren<UpgradeViewItem>(), shop.AllItems());
        ExpectNormalPlay();
        EXPECT_TRUE(PlayUntil([this] { return !FindAll<BattleResultWindowBase>().empty(); }, 10));
        // An interrupted step isn't recorded, so it can be taught again.
        EXPECT_FALSE(IsStepDone());
    }
}

TEST_F(TutorialTest, AStepThatFailsLeavesTheGamePlayable) {
    StartAtStep<OpenWoodMineStep>();
    // Without active panels the lesson finds nothing to lift after the tap.
    for (const UpgradeWidgetBase* panel : FindAll<UpgradeWidgetBase>())
        panel->Object().SetActive(false);
    SetCoins(60);
    ASSERT_TRUE(PlayUntilSlowMotion());

    const LogCapture log;
    TapAtHand();
    Play(1);
    // The failed step must not count as learned, yet the game must run on as usual.
    EXPECT_FALSE(IsStepDone());
    ExpectNormalPlay();
}

TEST_F(TutorialTest, StepsWithNothingToTeachArePassedOver) {
    ConfigureCamp([](MapCollections& camp) {
        // Leaves only quests that are solved with the speed-up button.
        std::erase_if(camp.Quest.Quests,
                      [](const auto& quest) { return quest.Item->Type() != LevelQuestType::USE_SPEED_UP_BOOSTER; });
        std::erase_if(camp.UpgradeItem.Upgrades,
                      [](const auto& item) { return item.Item->ItemType() == UpgradeItemType::BUY_MINER; });
    });
    StartAtStep<GetQuestRewardStep>();
    EXPECT_TRUE(IsStepDone()) << "the quest needs the hidden speed-up button";

    ConfigureCamp([](MapCollections& camp) { camp.Quest.Quests.clear(); });
    StartAtStep<GetQuestRewardStep>();
    EXPECT_TRUE(IsStepDone()) << "no quest is left";

    // Relies on the first ConfigureCamp, whose removal of the miner still holds after the second.
    StartAtStep<HireMinerCharacterStep>();
    EXPECT_TRUE(IsStepDone()) << "no miner is for sale";

    StartAtStep<HireSellerCharacterStep>();
    // Here there is something to teach at first, so the step waits until the store has been filled
    // behind its back.
    EXPECT_FALSE(IsStepDone());
    while (GetInLocation<IStoreInfo>().IsCanBuySeller())
        GetInLocation<IStoreInfo>().TryBuySeller();
    Step(3);
    EXPECT_TRUE(IsStepDone()) << "the store is full";
}

TEST_F(TutorialTest, ARowBelowTheFoldIsScrolledTo) {
    options.size = {720, 960};
    ConfigureCamp([](MapCollections& camp) {
        // Moves the first row to the end: A, B, C becomes B, C, A. On this low screen the last row
        // is out of sight until the list is scrolled.
        std::ranges::rotate(camp.UpgradeItem.Upgrades, camp.UpgradeItem.Upgrades.begin() + 1);
    });
    StartAtStep<PurchaseGunSpeedUpgradeStep>();
    SetCoins(30);
    EXPECT_TRUE(FollowToEndOfStep());
}

TEST_F(TutorialTest, TheSpeedUpButtonCanBePressedInSlowMotionWhichOutlastsAPause) {
    // Slow motion shrinks the game's time per frame, so it is tried with long frames and with
    // short ones.
    for (const int fps : {30, 144}) {
        options.framesPerSecond = fps;
        StartAtStep<PressSpeedUpButtonStep>();
        ASSERT_TRUE(PlayUntilSlowMotion());
        // Loses the focus and then regains it. The pause must not leave the game at normal speed.
        for (const bool hasFocus : {false, true}) {
            session->SetFocus(hasFocus);
            Step(2);
            EXPECT_TRUE(IsSlowMotion());
        }
        TapAtHand();
        EXPECT_TRUE(IsStepDone());
    }
}

// A lesson lifts a button of the HUD over its grey and puts it back. The tablet draws the HUD smaller than the grey,
// and a button that came back from it at the grey's size would stand off the screen's edge.
TEST_F(TutorialTest, TheHudsButtonsStayWholeAndAtTheirSizeThroughTheLessonsOnATablet) {
    options.size = {768, 1024};
    Start();
    const SceneObject& screenRoot = Get<IGameplayScreen>().WindowsRoot().Parent()->Object();
    const SceneObject& panels = screenRoot.GetChild("Panels");
    const SceneObject& skills = screenRoot.GetChild("Field").GetChild("SkillLayer");
    std::vector<const UIComponent*> buttons;
    for (const SceneObject* layer : {&panels, &skills})
        for (const UIComponent* part : layer->FindAllInChildren<UIComponent>(Search::IncludeInactive))
            if (dynamic_cast<const UIButton*>(part) || dynamic_cast<const SkillButton*>(part) ||
                dynamic_cast<const SkipCooldownButton*>(part))
                buttons.push_back(part);
    // Guards against an empty list, with which the checks below would pass without looking at
    // anything.
    ASSERT_GE(buttons.size(), 5U);

    const Rect screen{{}, Screen::Get().Size()};
    std::map<const UIComponent*, double> offSizeSince; // A pulse or a pop-in is over in well under a second.
    std::set<std::string> faults;
    const auto look = [&] {
        // The scale at which the HUD itself is drawn. Sizes are divided by it, so 1 is right on
        // every screen.
        const float rest = panels.GetTransform().Scale().y;
        for (const UIComponent* button : buttons) {
            const auto images = button->Object().FindAllInChildren<Image>();
            if (!button->IsActiveAndEnabled() || std::ranges::none_of(images, &Image::IsShown))
                continue;
            const std::string when = fmt::format("{} after {} steps", button->Object().Name(), Recorded().size());
            const Rect rect = RectTransform::Of(button->Object()).WorldRect();
            // Half a pixel of tolerance on each side, for a button that lies exactly on the edge.
            if (!(screen.Contains(rect.min + 0.5f) && screen.Contains(rect.max - 0.5f)))
                faults.insert(when + ": off the screen");
            const float size = button->GetTransform().Scale().y / rest;
            if (std::abs(size - 1) < 0.001f)
                offSizeSince.erase(button);
            else if (Time::Now() - offSizeSince.try_emplace(button, Time::Now()).first->second > 1)
                faults.insert(fmt::format("{}: {:.2f} times its size", when, size));
        }
    };
    // The comma runs look each time the condition is asked, so the buttons are watched during the
    // lessons and not only at their end.
    ASSERT_TRUE(FollowUntil([&] { return look(), !session->IsPlaying() || IsFinished(); }, 600));
    EXPECT_TRUE(IsFinished());
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace fenceline
