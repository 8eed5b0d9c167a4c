#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Audio/Synthesizer.h"
#include "Support/AudioTest.h"
#include "Support/LogCapture.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>

namespace fenceline {
namespace {

TEST_F(AudioTest, EverySoundIsHeardAndAllAtOnceDoNotClip) {
    AudioSource& source = NewSource();
    const std::vector<std::string> names = Assets::List(SoundClip::FOLDER);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        source.SetMuted(false);
        source.PlayOneShot(Assets::Get<SoundClip>(name));
        EXPECT_TRUE(PlayUntilHeard()) << name;
        source.SetMuted(true);
        PeakOfNext(0.1f);
        EXPECT_LT(PeakOfNext(0.05f), 0.001f) << name;
        ASSERT_TRUE(Mixer::Get().OpenLoopback());
    }

    source.SetMuted(false);
    for (const std::string& name : names)
        source.PlayOneShot(Assets::Get<SoundClip>(name), 3);
    // The output limiter holds the mix at full scale, give or take its own rounding.
    EXPECT_LE(PeakOfNext(1), 1 + 1e-6f);
}

TEST_F(AudioTest, ALoopGoesOnUntilItsObjectIsSwitchedOff) {
    AudioSource& source =
        NewSource({.clip = &Assets::Get<SoundClip>("weapon_gun"), .isLooping = true, .playsOnCreate = true});
    PeakOfNext(2);
    EXPECT_GT(PeakOfNext(1), 0.02f);
    source.Object().SetActive(false);
    PeakOfNext(0.2f);
    EXPECT_LT(PeakOfNext(1), 0.001f);
}

TEST_F(AudioTest, ALongSoundStartsWhenRenderedUnlessItWasStoppedFirst) {
    const SoundClip& tune = Assets::Get<SoundClip>("music_camp");
    AudioSource& stopped = NewSource({.clip = &tune, .isLooping = true});
    stopped.Play();
    stopped.Stop();
    AudioSource& source = NewSource({.clip = &tune, .isLooping = true});
    source.Play();
    ASSERT_TRUE(PlayUntilHeard());
    source.Stop();
    PeakOfNext(0.1f);
    Step();
    EXPECT_LT(PeakOfNext(0.5f), 0.001f) << "the stopped one played";
}

// The render of a tune is held back until the test lets it go, and gives up after a while if nobody does. A frame
// that waited for it would see it give up.
TEST_F(AudioTest, NothingWaitsForATuneThatIsGivenUpWhileItRenders) {
    std::binary_semaphore letGo{0};
    std::atomic<bool> gaveUp = false;
    const SoundClip held = SoundClip::Rendered("held", 60, [&](const std::stop_token&) {
        gaveUp = !letGo.try_acquire_for(std::chrono::seconds{10});
        return std::vector<std::int16_t>(SoundClip::SAMPLE_RATE);
    });

    NewSource({.clip = &held, .isLooping = true, .isMusic = true}).Play();
    Step(3);
    NewSource({.clip = &Assets::Get<SoundClip>("music_diner"), .isLooping = true, .isMusic = true}).Play();
    ASSERT_TRUE(PlayUntilHeard());
    letGo.release();
    EXPECT_TRUE(Mixer::Get().OpenLoopback());
    EXPECT_FALSE(gaveUp) << "the frame waited for the tune that it gave up";
}

// Only music lets the last tune go. A long sound of another source, such as an ambient loop, plays beside it.
TEST_F(AudioTest, OnlyTheNextTuneStopsTheMusic) {
    const auto tune = [](const char* name) { return &Assets::Get<SoundClip>(name); };
    NewSource({.clip = tune("music_camp"), .isLooping = true, .isMusic = true}).Play();
    ASSERT_TRUE(PlayUntilHeard());

    AudioSource& ambience = NewSource({.clip = tune("music_diner"), .isLooping = true});
    ambience.Play();
    Step();
    ambience.Stop();
    PeakOfNext(0.1f);
    EXPECT_GT(PeakOfNext(0.5f), 0.02f) << "a long sound stopped the music";

    AudioSource& next = NewSource({.clip = tune("music_pines"), .isLooping = true, .isMusic = true});
    next.Play();
    ASSERT_TRUE(PlayUntilHeard());
    next.Stop();
    PeakOfNext(0.1f);
    EXPECT_LT(PeakOfNext(0.5f), 0.001f) << "the last tune went on under the next";
}

TEST_F(AudioTest, ASoundWhoseRenderFailsIsReportedOnceAndPlaysAsSilence) {
    std::atomic<int> renders = 0;
    const SoundClip broken =
        SoundClip::Rendered("broken", 60, [&](const std::stop_token&) -> std::vector<std::int16_t> {
            ++renders;
            throw std::runtime_error{"out of memory"};
        });
    const LogCapture log;
    AudioSource& source = NewSource({.clip = &broken, .isLooping = true});
    for (int play = 0; play < 2; ++play) {
        source.Play();
        ASSERT_NO_THROW(EXPECT_TRUE(PlayUntilRendered([&] { return !log.messages.empty(); })));
        Step(3);
    }
    EXPECT_THAT(log.messages, testing::ElementsAre(testing::HasSubstr("\"broken\" could not be rendered")));
    EXPECT_EQ(renders, 1);
    EXPECT_LT(PeakOfNext(0.5f), 0.001f);
}

TEST(Synthesizer, APannedLayerIsHeardOnlyOnItsSide) {
    for (const auto& [text, channels, silent] : std::vector<std::tuple<const char*, int, int>>{
             {R"({"layers": [{"pan": -1}]})", 2, 1},
             {R"({"layers": [{"pan": 1}]})", 2, 0},
             {R"({"layers": [{}]})", 1, -1},
             {R"({"layers": [{"pan": 1}], "echo": [0.05, 0.5]})", 2, -1}, // Its echo comes back on the left.
         }) {
        const std::vector<std::int16_t> samples = Synthesize(Read<SoundRecipe>(JsonNode::Parse(text, "beep")));
        ASSERT_EQ(Read<SoundRecipe>(JsonNode::Parse(text, "beep")).Channels(), channels) << text;
        std::array<int, 2> loudest{};
        for (std::size_t i = 0; i < samples.size(); ++i)
            loudest.at(i % static_cast<std::size_t>(channels)) =
                std::max(loudest.at(i % static_cast<std::size_t>(channels)), std::abs(int{samples[i]}));
        for (int channel = 0; channel < channels; ++channel)
            EXPECT_EQ(loudest.at(static_cast<std::size_t>(channel)) == 0, channel == silent) << text << channel;
    }
}

double ProcessorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// A tune may hold a note for most of a minute, or run for two with echoes, and closing the output waits for its render
// to stop. Work is counted in the render thread's own processor time, which a busy machine doesn't stretch.
TEST(Synthesizer, AStopIsNoticedWithinABlockWhereverTheRenderIs) {
    for (const char* text : {
             // A third of the way in, the render is inside its one note.
             R"({"layers": [{"wave": "Noise", "length": 100, "lowPass": [200, 4000], "drive": 3}]})",
             // Its one note is soon done, and a third of the way in it is going over the whole tune.
             R"({"layers": [{"length": 0.01, "pan": 0.5}], "loop": 120, "echo": [2, 0.5]})",
         }) {
        const auto recipe = Read<SoundRecipe>(JsonNode::Parse(text, "tune"));
        // Answers the work done in all, and the work done after the stop was asked for.
        const auto render = [&recipe](double stopAfter) {
            std::stop_source stop;
            std::atomic<bool> isDone = false;
            double spent = 0;
            std::thread thread{[&] {
                Synthesize(recipe, stop.get_token());
                spent = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
                isDone = true;
            }};
            clockid_t clock{};
            pthread_getcpuclockid(thread.native_handle(), &clock);
            while (!isDone && ProcessorSeconds(clock) < stopAfter)
                std::this_thread::sleep_for(std::chrono::milliseconds{1});
            const double stoppedAt = ProcessorSeconds(clock);
            stop.request_stop();
            thread.join();
            return std::pair{spent, spent - stoppedAt};
        };
        const double whole = render(INFINITY).first;
        EXPECT_LT(render(whole / 3).second, whole / 10) << text << " takes " << whole << " s";
    }
}

TEST(SoundRecipe, ComplaintsNameThePlace) {
    for (const auto& [text, complaint] : std::vector<std::pair<const char*, const char*>>{
             {R"({"layers": [{}, {"notes": "C4 H4"}]})", "beep: $.layers[1].notes: \"H4\" is not a note"},
             {R"({"layers": [{"length": 1e9}]})", "beep: $.layers[0].length"},
             {R"({"layers": [{"wave": "Kazoo"}]})", "beep: $.layers[0].wave"},
             {R"({"layers": [{"pich": 2}]})", "beep: $.layers[0].pich: unknown key"},
             {R"({"layers": [{"pitch": [1, 2, 3]}]})", "beep: $.layers[0].pitch: expected 2 numbers"},
             {R"({"layers": )", "beep: "},
         })
        EXPECT_THAT([&] { Read<SoundRecipe>(JsonNode::Parse(text, "beep")); },
                    testing::ThrowsMessage<AssetError>(testing::StartsWith(complaint)));
}

} // namespace

} // namespace fenceline
