/*
 * Plays whole sessions through changes of location and checks what is saved, reported and paused
 * along the way. The fixture gives the campaign three copies of its first map, so locations 0 to 2
 * can be entered in a test. A test starts from a save or an index, sets off a switch through the
 * development service or a battle result, and then waits for play to stop and begin again before
 * it looks at the services.
 */
#include "Engine/Platform/PublisherSdk.h"
#include "Runtime/Gameplay/BattleField/IBattleField.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Services/Development/IDevGameStartup.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"
#include "Runtime/Services/LoadingOperations/Operations/LoadingOperations.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/TimeUtil/ITimeService.h"
#include "Support/GameTest.h"

#include <span>

namespace fenceline {
namespace {

using testing::ElementsAre;
using Report = PublisherSdk::Notification;
using enum PublisherSdk::LevelEvent;

struct GameStartupTest : GameTest {
    GameStartupTest() {
        // The explicit MapCollections copy is made before `assign` runs. Passing a reference to an
        // element of the same vector would break its precondition.
        Configure([](MainConfig& config) { config.Level.Maps.assign(3, MapCollections{config.Level.Maps.front()}); });
        KeepThePeace();
    }

    ILocationDataService& Location() const { return Get<ILocationDataService>(); }

    // Both waits are needed: right after a switch is asked for, the old location is still playing,
    // so waiting for play alone would return at once.
    void AwaitNextLocation() {
        ASSERT_TRUE(PlayUntil([this] { return !session->IsPlaying(); }));
        ASSERT_TRUE(PlayUntil([this] { return session->IsPlaying(); }));
    }
};

TEST_F(GameStartupTest, AQuitOnAnyFrameOfASwitchLeavesTheStateBeforeItOrAfterIt) {
    // With 0 frames the quit comes before the switch has had a frame to act, so location 0 and its
    // 777 coins are expected. From 1 frame on, the save must already hold location 1.
    for (int frames = 0; frames < 8; ++frames) {
        GameStateData save = SaveAtLocation(0);
        save.Locations[0].Currency = 777;
        Start(save);
        Get<IDevGameStartup>().SwitchOnLevel(1);
        Step(frames);
        Restart();
        const bool hasMovedOn = Location().CurrentLocationIndex() == 1;
        EXPECT_EQ(hasMovedOn, frames > 0);
        EXPECT_EQ(Location().CurrencyAmount() == 777, !hasMovedOn) << frames;
    }
}

TEST_F(GameStartupTest, EachSceneOfANewLocationReportsItsLoad) {
    StartAt(0);
    std::vector<float> progress;
    LoadNextGameSceneOperation operation;
    const Task<> loading = operation.Load([&](float value) { progress.push_back(value); });
    // Three loads report 1, and a fourth climbs through 0.98 and 0.99 to 1, which makes the six
    // values.
    ASSERT_TRUE(PlayUntil([&] { return progress.size() == 6; }, 5));
    EXPECT_THAT(progress, ElementsAre(1, 1, 1, 0.98f, 0.99f, 1));
    EXPECT_TRUE(PlayUntil([this] { return session->IsPlaying(); }));
}

TEST_F(GameStartupTest, ANewLocationRunsAtFullSpeedUnlessThePlayerIsAway) {
    StartAt(0);
    Get<ITimeService>().SetTimeScale(0.001f);
    Get<IDevGameStartup>().SwitchOnLevel(1);
    AwaitNextLocation();
    EXPECT_EQ(Get<ITimeService>().GetCurrentTimeScale(), 1);

    Play(3);
    Get<IDevGameStartup>().SwitchOnLevel(0);
    // Focus goes before the new location has begun, so it has to start paused, at scale 0, and
    // reach full speed only when focus returns.
    session->SetFocus(false);
    AwaitNextLocation();
    EXPECT_TRUE(Get<IGamePauseService>().IsPaused());
    EXPECT_EQ(Get<ITimeService>().GetCurrentTimeScale(), 0);
    session->SetFocus(true);
    EXPECT_EQ(Get<ITimeService>().GetCurrentTimeScale(), 1);
}

TEST_F(GameStartupTest, ResultsLeadThroughTheCampaignAndAreReported) {
    GameStateData save = SaveAtLocation(0);
    for (const int index : {1, 2})
        save.Locations[index] = save.Locations[0];
    Start(save);
    // Each pair is a result and the location it leads to: a win on 0 opens 1, a loss on 1 replays
    // 1, a win goes on to 2, and a win on the last goes back to 1, not to 0.
    for (const auto& [isWin, next] : {std::pair{true, 1}, {false, 1}, {true, 2}, {true, 1}}) {
        Get<IStatsService>().AddMoney(500);
        Get<IBattleField>().BattleCompletedEvent.Raise(isWin);
        // The opposite result follows at once and must be ignored, since the checks below go by
        // the first.
        Get<IBattleField>().BattleCompletedEvent.Raise(!isWin);
        AwaitNextLocation();
        EXPECT_EQ(Location().CurrentLocationIndex(), next);
        EXPECT_EQ(Location().CurrencyAmount(), isWin ? session->Config().Level.Maps.front().StartGameSum : 0);
        Play(3);
    }
    const std::vector<Report>& reports = PublisherSdk::Get().Notifications();
    EXPECT_THAT(std::span{reports}.first(4),
                ElementsAre(Report{Started, LevelType::Tutorial, 0}, Report{Completed, LevelType::Tutorial, 0},
                            Report{Started, LevelType::Regular, 1}, Report{Failed, LevelType::Regular, 1}));
}

} // namespace

} // namespace fenceline
