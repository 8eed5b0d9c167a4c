/*
 * Plays battles in a running game and checks waves, results, the fence, its displays, survivors
 * and the evil source. A test edits the battle configuration and the saved location first, then
 * calls Begin, which applies both and starts the session. From there it moves game time forward,
 * either by a set span or until a condition holds, and acts by damage, taps or raised events. The
 * helpers share the fixture's session, so they work only after Begin.
 */
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Vignette.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/BattleField/AdditionalSurvivorMonitoringSystem.h"
#include "Runtime/Gameplay/BattleField/BattleFieldStateViewPanel.h"
#include "Runtime/Gameplay/BattleField/EnemyWaveSpawner.h"
#include "Runtime/Gameplay/BattleField/IBattleField.h"
#include "Runtime/Gameplay/BattleField/WarriorsSpawner.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Gameplay/Fortifications/EvilSourceController.h"
#include "Runtime/Gameplay/Fortifications/FenceController.h"
#include "Runtime/Gameplay/Fortifications/GateController.h"
#include "Runtime/Gameplay/Resources/LootCoin.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeModifierBase.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

namespace fenceline {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

WaveFrame Group(int count, float start = 0, float duration = 1) {
    return {
        .StartTimeFromBeginning = start, .Enemy = {EvilUnitSubtype::SMALL}, .Count = count, .SpawnDuration = duration};
}

/// Three waves of one zombie each, the second a checkpoint. Nobody is armed, as the workshop is still in its box.
struct BattleTest : GameTest, Owner {
    // Changes to battle and saved belong before this call, which hands them to the game. The view
    // model is looked up after Start, as it comes from the started game. A test may call Begin
    // repeatedly; messages is not emptied in between.
    void Begin() {
        Configure([this](MainConfig& config) {
            config.Level.Maps[0].BattleField = battle;
            config.Level.Maps[0].SurvivorSpawner = {.BaseSurvivorCount = 1, .SpawnUnitDelay = 4};
        });
        Start(save);
        Get<IBattleFieldViewModel>().OnSendMsgEvent.Subscribe(
            this, [this](IBattleFieldViewModel&, std::string_view message) { messages.emplace_back(message); });
    }

    // A cast to a reference throws std::bad_cast if another implementation is registered, so the
    // helper never yields a null.
    EnemyWaveSpawner& Waves() const { return dynamic_cast<EnemyWaveSpawner&>(GetInLocation<IEnemySpawner>()); }
    FenceController& Fence() const { return dynamic_cast<FenceController&>(GetInLocation<IFence>()); }
    ILocationDataService& Location() const { return Get<ILocationDataService>(); }

    void Hit(float damage) const { Fence().ApplyDamage(damage, {}); }
    void KillAll() const {
        for (Zombie* zombie : FindAll<Zombie>())
            zombie->ApplyDamage(1e6f, {});
    }
    // A zombie can be in the scene before the spawner counts it as alive, so this waits for the
    // count. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void AwaitZombie() {
        ASSERT_TRUE(PlayUntil([this] { return Waves().IsHasAliveUnits(); }));
    }
    // Kills only the zombies present at that moment. That clears a wave of one; in a larger group
    // the later arrivals would live on.
    void ClearWave() {
        AwaitZombie();
        KillAll();
    }

    // Raises the success event directly instead of making a purchase, so a test needs no currency
    // to see an upgrade take effect.
    template <class Item>
    void Buy(float value) {
        Item item;
        item.Value = value;
        auto& shop = Get<IUpgradeItemService>();
        shop.UpgradeProcessSuccessEvent.Raise(shop, item);
    }

    // Waits for the result window, checks that no character is left, and taps the first button
    // found in it. The session must then be seen to stop before it is seen to play: waiting for
    // play alone would succeed at once, on the battle that has just ended.
    template <class ResultWindow>
    void Dismiss() {
        ASSERT_TRUE(PlayUntil([this] { return !FindAll<ResultWindow>().empty(); }, 10));
        Play(3);
        EXPECT_THAT(FindAll<CharacterBase>(), IsEmpty());
        Tap(Find<ResultWindow>().Object().template GetInChildren<UIButton>());
        ASSERT_TRUE(PlayUntil([this] { return !session->IsPlaying(); }, 2));
        ASSERT_TRUE(PlayUntil([this] { return session->IsPlaying(); }));
    }

    // Checkpoints count from 1 while CurrentWaveIndex counts from 0, so {2} is the wave with index
    // 1. The two timeouts differ in their start: 20 runs from the start of a wave that isn't
    // cleared, 5 from the moment a wave is cleared.
    BattleFieldConfig battle{.FenceStartHP = 200,
                             .StartFirstWaveDelay = 8,
                             .FirstWaveDelayOnRestart = 1.5f,
                             .EnemySpawner = {.NewWaveTimeout = 20, .NextWaveTimeout = 5},
                             .CheckPoints = {2},
                             .Waves = std::vector<Wave>(3, {{Group(1)}})};
    GameStateData save = SaveAtLocation(0);
    // Refers into save, so it must be declared after it, and Locations must not be resized while
    // it is in use.
    LocationData& saved = save.Locations[0];
    std::vector<std::string> messages;
};

TEST_F(BattleTest, ClearingEveryWaveWinsAndLeadsToTheNextLocation) {
    Begin();
    Find<WarriorsSpawner>().SpawnSurvivor().AddItem(ProductType::Gun);
    for (int wave = 0; wave < 3; ++wave)
        ClearWave();
    EXPECT_EQ(Waves().KillCount(), 3);

    const GateController& gate = Find<GateController>();
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_TRUE(PlayUntil([&] { return gate.IsOpen(); }, 5)) << "the survivor marches out";
    Dismiss<GameWonWindow>();

    // Wave numbers in the messages count from 1, and the checkpoint wave alone carries the sprite.
    EXPECT_THAT(messages, ElementsAre("WAVE 1/3", "Wave is over", "WAVE 2/3  <sprite=3>", "Wave is over", "WAVE 3/3",
                                      "Wave is over"));
    EXPECT_EQ(Location().CurrentLocationIndex(), 1);
}

TEST_F(BattleTest, ALossReplaysTheCheckpointWaveSoonerWithAWholeFenceAndNoCoins) {
    // These values must not survive the loss: the currency ends at 0 and the fence at its full 200
    // rather than the saved 120.
    saved.Currency = 500;
    saved.FenceData.CurrentHp = 120;
    Begin();
    EXPECT_EQ(Fence().Health().Value(), 120);
    ClearWave();
    ClearWave();
    AwaitZombie();
    Hit(120);
    Dismiss<GameLossWindow>();

    EXPECT_EQ(Location().CurrentLocationIndex(), 0);
    // The loss came in the third wave, index 2, and play resumes at the checkpoint, index 1, not
    // at the start.
    EXPECT_EQ(Waves().CurrentWaveIndex(), 1);
    EXPECT_EQ(Location().CurrencyAmount(), 0);
    EXPECT_EQ(Fence().Health().Value(), 200);
    const double start = Time::Now();
    ASSERT_TRUE(PlayUntil([this] { return Get<IBattleField>().IsBattleStarted(); }));
    EXPECT_NEAR(Time::Now() - start, 2, 0.1) << "the delay is rounded up";
}

TEST_F(BattleTest, GroupsSpawnSideBySideAndOnlyAClearedWaveEarnsAPause) {
    // Five zombies in two overlapping groups: four from second 2 spread over 10 seconds, and one
    // at second 3.
    battle.Waves[0].Frames = {Group(4, 2, 10), Group(1, 3)};
    // The zombies are left alive for long stretches, so the fence must be strong enough not to end
    // the battle first.
    battle.FenceStartHP = 1e5f;
    Begin();
    std::vector<double> starts;
    // Begin returns before the first wave's delay of 8 has passed, so this catches the first start
    // too, and starts[0] is filled by the time a zombie arrives.
    Waves().StartWaveEvent.Subscribe(this, [&] { starts.push_back(Time::Now()); });

    std::vector<double> arrivals;
    std::vector<float> doors;
    while (arrivals.size() < 5) {
        ASSERT_TRUE(PlayUntil([&] { return Waves().ZombieTargets().size() > arrivals.size(); }));
        arrivals.push_back(Time::Now() - starts[0]);
        doors.push_back(std::round(Waves().ZombieTargets().back()->MyPosition().x));
    }
    // A group's spacing is its duration divided by its count: 10 / 4 = 2.5, which gives 2, 4.5, 7
    // and 9.5. The first zombie comes at the group's start and the last one a step before its end.
    // The 3 is the second group's.
    EXPECT_THAT(arrivals, Pointwise(DoubleNear(0.1), {2.0, 3.0, 4.5, 7.0, 9.5}));
    // Only neighbours in the order of arrival must differ; a door may be used again later.
    // Rounding x hides small shifts in position.
    EXPECT_EQ(std::ranges::adjacent_find(doors), doors.end());

    ASSERT_TRUE(PlayUntil([&] { return starts.size() == 2; }));
    // Nobody cleared the first wave, so the second starts at 20 with no pause added. The second is
    // cleared after 2 seconds, and the third follows 5 later, at 7 instead of 20.
    EXPECT_NEAR(starts[1] - starts[0], 20, 0.1);
    Play(2);
    KillAll();
    ASSERT_TRUE(PlayUntil([&] { return starts.size() == 3; }));
    EXPECT_NEAR(starts[2] - starts[1], 2 + 5, 0.1);

    Play(30);
    EXPECT_TRUE(Get<IBattleField>().IsBattleStarted()) << "the last wave can't be waited out";
}

TEST_F(BattleTest, AKillPaysForItsWave) {
    // Index 2 means the growth ratio is applied twice: with a ratio of 0.1, a reward of 100 would
    // become 100 * 1.1 * 1.1 = 121.
    saved.EnemyWaveIndex = 2;
    saved.Currency = 1;
    Begin();
    // Without this the drop depends on chance and the test might find no coin.
    Waves().SetEnableDropLootAlways(true);
    AwaitZombie();
    const Zombie& zombie = Find<Zombie>();
    const int reward = RoundToInt(zombie.KillReward() * std::pow(1 + zombie.KillRewardGrowthRatio(), 2));
    KillAll();
    Play(1);
    Find<LootCoin>().Interact();
    Play(2);
    EXPECT_EQ(Location().CurrencyAmount(), 1 + reward);
}

TEST_F(BattleTest, AZombieShotInTheFrameOfItsArrivalDoesNotHoldUpTheLastWave) {
    battle.Waves.resize(1);
    Begin();
    ASSERT_TRUE(PlayUntil([this] { return !FindAll<Zombie>().empty(); }));
    // Pins down the moment under test: the zombie is in the scene but not yet counted as alive.
    // The first KillAll hits it there, yet ClearWave must still find one to kill, and the total
    // must be 1. The early hit neither counts as a kill nor leaves the wave waiting for a zombie
    // that can't come.
    ASSERT_FALSE(Waves().IsHasAliveUnits());
    KillAll();
    ClearWave();
    EXPECT_EQ(Waves().KillCount(), 1);
    Dismiss<GameWonWindow>();
}

TEST_F(BattleTest, WhoeverIsArrivingWhenTheBattleEndsGoesBackToThePool) {
    // The type_identity argument carries the character type, since a lambda's template parameter
    // can't be named in an ordinary call. A failed ASSERT leaves just the lambda, so the other
    // character is still tried.
    const auto endAsOneArrives = [this]<class Character>(std::type_identity<Character>) {
        Begin();
        ASSERT_TRUE(PlayUntil([this] { return !FindAll<Character>().empty(); }));
        ASSERT_FALSE(Find<Character>().IsRunning());
        // Equal to FenceStartHP, so this one hit loses the battle.
        Hit(200);
        Play(1);
        EXPECT_THAT(FindAll<Character>(), IsEmpty());
    };
    endAsOneArrives(std::type_identity<Zombie>{});
    endAsOneArrives(std::type_identity<Survivor>{});
}

TEST_F(BattleTest, OnlyTheFirstResultCounts) {
    for (const bool winsFirst : {true, false}) {
        Begin();
        if (winsFirst)
            Get<IDebugBattleFieldController>().DebugActiveWin();
        Hit(200);
        Get<IDebugBattleFieldController>().DebugActiveWin();
        // Longer than the first wave's delay of 8, so a wave still pending after the result would
        // show up in messages. As messages collects over both rounds, the check covers both.
        Play(10);
        EXPECT_THAT(FindAll<GameWonWindow>(), SizeIs(winsFirst ? 1 : 0));
        EXPECT_THAT(FindAll<GameLossWindow>(), SizeIs(winsFirst ? 0 : 1));
        EXPECT_THAT(messages, IsEmpty()) << "no wave starts";
    }
}

TEST_F(BattleTest, NothingStirsOnceTheLocationIsCleared) {
    // Thirty zombies within one second: when the first is counted as alive, others are still due,
    // so clearing has to stop a wave halfway through its spawning.
    battle.Waves[0].Frames = {Group(30)};
    for (const bool isWinning : {false, true}) {
        Begin();
        AwaitZombie();
        if (isWinning)
            Get<IDebugBattleFieldController>().DebugActiveWin();

        // As the start-up clears them, but with the scene left standing to show what would have happened next.
        Get<IBattleField>().Stop();
        Find<WarriorsSpawner>().Clear();
        Waves().Clear();
        // Outlasts the delays of 8, 20 and 5, so a timer left running would bring a zombie, a
        // survivor or a result window into view.
        Play(30);
        EXPECT_THAT(FindAll<Zombie>(), IsEmpty());
        EXPECT_THAT(FindAll<Survivor>(), IsEmpty());
        EXPECT_THAT(FindAll<BattleResultWindowBase>(), IsEmpty());
        EXPECT_EQ(Waves().CurrentWaveIndex(), 0);
    }
}

TEST_F(BattleTest, AFenceBonusHealsAStandingFenceButNotAFallenOne) {
    Begin();
    Hit(80);
    Buy<AddFenceHpUpgrade>(50);
    Buy<AddFenceHpUpgrade>(50);
    Step(2);
    // 200 - 80 = 120, then two bonuses of 50 make 220. The maximum grows by the same amounts, from
    // 200 to 300, so a bonus adds health instead of filling the fence up.
    EXPECT_EQ(Fence().Health().Value(), 220);
    EXPECT_EQ(Fence().Health().MaxValue(), 300);

    Buy<AddFenceHpUpgrade>(50); // Falls in the frame before this one is applied.
    Hit(220);
    Play(1);
    // Bought while the fence lies fallen: it must not stand up again, but the bonus isn't lost.
    // After the restart the fence has 200 + 4 * 50 = 400, with the two late bonuses included.
    Buy<AddFenceHpUpgrade>(50);
    Step(2);
    EXPECT_FALSE(Fence().IsAlive());
    Dismiss<GameLossWindow>();
    EXPECT_EQ(Fence().Health().Value(), 400);
}

// The top row has room for little, so it writes whole points in short; the fence's own bar has all the digits.
TEST_F(BattleTest, TheHudWritesTheFencesHealthInShortAndTheFenceInFull) {
    struct Case {
        float max;
        float damage;
        std::string hud;
        std::optional<std::string> fence; ///< None once it has fallen.
    };
    // With 250.5 damage, 1200 becomes 949.5: the HUD cuts it to 949 and the fence rounds it to
    // 950. With 0.5 damage, 1999 becomes 1998.5: the fence shows the even 1998, and the HUD cuts
    // both numbers to 1.99K, never up to 2K.
    const std::vector<Case> cases{
        {200, 50, "150/200", "150/200"},          {2000, 500, "1.5K/2K", "1500/2000"},
        {4200, 0, "4.2K/4.2K", "4200/4200"},    // Last Fairground's fence, bought up.
        {1200, 250.5f, "949/1.2K", "950/1200"}, // Cut off here, to the even neighbour there.
        {1999, 0.5f, "1.99K/1.99K", "1998/1999"}, {200, 200, "0/200", std::nullopt},
    };
    // Collects the visible texts that contain a slash, which leaves out labels and disabled texts.
    // The HUD may hold other such texts, hence Contains below; the fence's bar must have exactly
    // one.
    const auto shown = [](const SceneObject& bar) {
        std::vector<std::string> texts;
        for (const Text* text : bar.FindAllInChildren<Text>())
            if (text->IsActiveAndEnabled() && text->GetText().find('/') != std::string::npos)
                texts.push_back(text->GetText());
        return texts;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", each.damage, each.max));
        battle.FenceStartHP = each.max;
        Begin();
        if (each.damage > 0)
            Hit(each.damage);
        Step();
        EXPECT_THAT(shown(Find<BattleFieldStateViewPanel>().Object()), testing::Contains(each.hud));
        if (each.fence)
            EXPECT_THAT(shown(Fence().Object().GetChild("HpBar")), ElementsAre(*each.fence));
    }
}

// Panned up under the top row, it goes under the HUD like the rest of the world; only a fallen fence hides it.
TEST_F(BattleTest, TheFencesBarIsHiddenOnlyOnceTheFenceFalls) {
    Begin();
    const SceneObject& bar = Fence().Object().GetChild("HpBar");
    // The bar could be hidden by its object or by its canvas alone, so both are checked.
    const auto isShown = [&] { return bar.IsActive() && bar.GetComponent<Canvas>().IsEnabled(); };
    LookAt({});
    Step();
    EXPECT_TRUE(isShown()) << "in the middle of the screen";
    // Moves the view back along z in steps of 0.5, which raises the bar on the screen, until it is
    // within 120 of the top edge.
    Vector3 view{};
    while (Camera::Main().WorldToScreen(bar.GetTransform().Position()).y < Screen::Get().Size().y - 120)
        LookAt(view -= Vector3{0, 0, 0.5f});
    Step();
    EXPECT_TRUE(isShown()) << "under the top row";

    Hit(1e6f);
    Step();
    EXPECT_FALSE(isShown());
}

TEST_F(BattleTest, TheScreenReddensOnlyWhileACriticalFenceIsBeingHit) {
    // Keeps zombies away for the whole test, so the fence is damaged by Hit alone.
    battle.StartFirstWaveDelay = 100;
    Begin();
    const Vignette& vignette = Find<Vignette>();
    const auto isRed = [&] { return vignette.Intensity() > 0; };
    Hit(100);
    EXPECT_FALSE(PlayUntil(isRed, 1));
    // Leaves 10 of 200, where the hit before left 100 and no red. Five seconds later the fence is
    // still at 10, but without a new hit the red must be gone.
    Hit(90);
    EXPECT_TRUE(PlayUntil(isRed, 1));
    Play(5);
    EXPECT_FALSE(PlayUntil(isRed, 3));
}

TEST_F(BattleTest, ABoughtSurvivorWaitsInItsBoxAndBothAreKeptOverARestart) {
    battle.StartFirstWaveDelay = 100;
    // Searches afresh on each call, as boxes come and go, and skips those with other labels.
    const auto boxes = [this] {
        std::vector<PackedBoxController*> all = FindAll<PackedBoxController>();
        std::erase_if(all, [](auto* box) { return box->MyLabel() != PackedBoxController::SURVIVOR_LABEL; });
        return all;
    };
    Begin();
    Buy<BuyMinerUpgrade>(1);
    Buy<BuySurvivorUpgrade>(2.5f);
    Play(10);
    ASSERT_THAT(boxes(), SizeIs(2));
    EXPECT_EQ(boxes()[1]->GetTransform().Position(), Vector3(1, 0, -3));
    // Still just the base survivor: the bought ones stay in their boxes until tapped.
    EXPECT_THAT(FindAll<Survivor>(), SizeIs(1));

    Tap(*boxes()[0]);
    Play(10);
    EXPECT_THAT(FindAll<Survivor>(), SizeIs(2));

    // One box has been opened and one hasn't. The restart must keep that difference: two survivors
    // on the field and one box still closed.
    Restart();
    Play(15);
    EXPECT_THAT(FindAll<Survivor>(), SizeIs(2));
    EXPECT_THAT(boxes(), SizeIs(1));
}

TEST_F(BattleTest, TheEvilSourceShrugsOffDamageButCanBeMadeToFall) {
    Begin();
    EvilSourceController& source = Find<EvilSourceController>();
    source.ApplyDamage(1e6f, {});
    EXPECT_TRUE(source.IsAlive());
    source.Kill();
    // The fall completes between 4 and 4.3 seconds after Kill, so a change to its length shows up
    // here.
    Play(4);
    EXPECT_FALSE(source.IsFullDestruction());
    Play(0.3f);
    EXPECT_TRUE(source.IsFullDestruction());
}

TEST_F(BattleTest, UnclaimedProductsCallForAnotherSurvivor) {
    battle.StartFirstWaveDelay = 1000;
    Begin();
    Find<WarriorsSpawner>().EnableByRequestSpawnMode();
    AdditionalSurvivorMonitoringSystem monitor{Get<IObjectResolver>(), {.SleepTime = 2, .WaitNextUnitDelay = 1}};
    int calls = 0;
    monitor.AddNextUnitEvent.Subscribe(this, [&] { ++calls; });
    monitor.Run();
    Play(10);
    EXPECT_EQ(calls, 0);

    auto& store = GetInLocation<IStoreInfo>();
    // Boxes are opened again on every check, until the first product has stock.
    ASSERT_TRUE(PlayUntil([&] {
        for (PackedBoxController* box : FindAll<PackedBoxController>())
            box->Interact();
        return store.AvailableProducts().front().Count > 0;
    }));
    store.ReclaimAllSellers(); // So that it stays on the table.
    // The limits follow from the monitor's settings: at least the wait of 1 must pass, so 0.9 is
    // too early, and at most 2 of sleep plus 1 of wait, so 0.9 + 2.3 = 3.2 is enough.
    Play(0.9f);
    EXPECT_EQ(calls, 0);
    Play(2.3f);
    EXPECT_EQ(calls, 1);
    // The subscriber refers to the local calls, which is destroyed before monitor, so the monitor
    // is disposed of while both still exist.
    monitor.Dispose();
}

} // namespace

} // namespace fenceline
