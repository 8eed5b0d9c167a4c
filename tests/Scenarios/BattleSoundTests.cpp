#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Services/Development/IDevGameStartup.h"
#include "Support/GameTest.h"
#include "playtest/Players/HumanPlayer.h"

#include <chrono>
#include <set>
#include <thread>

namespace fenceline {
namespace {

using BattleSoundTest = GameTest;

TEST_F(BattleSoundTest, ABattleIsHeardThroughoutAndNeverClips) {
    Configure([](MainConfig& config) { config.Level.Maps[0].BattleField.Waves.resize(3); });
    GameStateData save = SaveAtLocation(0);
    save.Locations[0].Currency = 1000;
    Start(save);
    ASSERT_TRUE(Mixer::Get().OpenLoopback());
    // The tune began before there was an output to hear it, and the battle is heard over it. It is rendered on a thread
    // of its own, so the battle waits for it: otherwise where the loudest moments fall in the tune would hang on that
    // thread's pace.
    AudioManager::Instance().BackgroundAudioSource().Play();
    std::vector<float> samples(static_cast<std::size_t>(Mixer::OUTPUT_RATE / options.framesPerSecond) *
                               Mixer::OUTPUT_CHANNELS);
    session->SetFocus(false);
    ASSERT_TRUE(PlayUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
            Mixer::Get().Record(samples);
            return std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > 0.01f; });
        },
        30));
    session->SetFocus(true);

    const Owner listener;
    std::set<std::string> heard;
    Mixer::Get().PlayEvent.Subscribe(&listener, [&](const SoundClip& clip) { heard.insert(clip.Name()); });
    HumanPlayer player{*session, HumanPlayer::KEEN};
    float peak = 0;
    const auto listenForAFrame = [&] {
        player.Act();
        Mixer::Get().Record(samples);
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
        return heard.contains("button");
    };
    ASSERT_TRUE(PlayUntil(listenForAFrame, 400));

    EXPECT_THAT(heard, testing::IsSupersetOf({"box_open", "booster", "window_open", "window_close", "upgrade", "coins",
                                              "weapon_gun", "win"}));
    EXPECT_THAT(heard, testing::Contains(testing::StartsWith("zombie_")));
    EXPECT_GT(peak, 0.3f);
    // Under -1 dBFS, where the output's limiter has nothing to do.
    EXPECT_LT(peak, 0.891f);
}

TEST_F(BattleSoundTest, EachLocationLoopsItsOwnTune) {
    KeepThePeace();
    StartAt(1);
    ASSERT_TRUE(Mixer::Get().OpenLoopback());
    const Owner listener;
    std::vector<std::string> heard;
    Mixer::Get().PlayEvent.Subscribe(&listener, [&](const SoundClip& clip) {
        if (clip.Name().starts_with("music"))
            heard.push_back(clip.Name());
    });
    Get<IDevGameStartup>().SwitchOnLevel(3);
    ASSERT_TRUE(PlayUntil([&] { return !heard.empty(); }, 20));
    Get<IDevGameStartup>().SwitchOnLevel(4);
    ASSERT_TRUE(PlayUntil([&] { return heard.size() == 2; }, 20));
    EXPECT_THAT(heard, testing::ElementsAre("music_quarry", "music_fairground"));
}

} // namespace

} // namespace fenceline
