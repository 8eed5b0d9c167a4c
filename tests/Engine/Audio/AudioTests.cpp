#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Audio/Synthesizer.h"
#include "Runtime/Data/Configs/AudioConfig.h"
#include "Support/EngineTest.h"

#include <chrono>
#include <set>
#include <thread>

namespace fenceline {
namespace {

struct AudioTest : EngineTest {
    void SetUp() override { ASSERT_TRUE(Mixer::Get().OpenLoopback()); }

    static float PeakOfNext(float seconds) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * Mixer::OUTPUT_RATE) * Mixer::OUTPUT_CHANNELS);
        Mixer::Get().Record(samples);
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    static AudioSource& NewSource(AudioSource::Authored authored = {}) {
        return SceneObject::Create("source").AddComponent<AudioSource>(authored);
    }

    /// Long sounds are rendered away from the frame, and start in the frame after they are ready.
    [[nodiscard]] bool PlayUntilHeard() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        while (PeakOfNext(FRAME) < 0.02f) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
            Step();
        }
        return true;
    }
};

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

// As loud as play gets: a volley from the location with the most kinds of weapon, over its tune. Copies of one sound
// at once are heard as one. The limiter would hold a louder volley at full scale, and fail this.
TEST_F(AudioTest, TwentyShotsAtOnceOverTheMusicStayUnderTheTruePeak) {
    constexpr float TRUE_PEAK = 0.891f; // -1 dBFS
    const SoundSetting& tune = Assets::Get<AudioConfig>("audio").LocationMusic.at(4);
    NewSource({.clip = tune.Clip, .volume = tune.Volume, .isLooping = true}).Play();
    ASSERT_TRUE(PlayUntilHeard());

    const std::vector<std::string> weapons{"weapon_shotgun", "weapon_machine", "weapon_saw_thrower", "weapon_minigun"};
    for (std::size_t shot = 0; shot < 20; ++shot)
        NewSource().PlayOneShot(Assets::Get<SoundClip>(weapons[shot % weapons.size()]));
    EXPECT_LT(PeakOfNext(1), TRUE_PEAK);
}

TEST_F(AudioTest, ALongSoundStartsWhenRenderedUnlessItWasStoppedFirst) {
    const SoundClip& tune = *Assets::Get<AudioConfig>("audio").LocationMusic.at(0).Clip;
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

// A frame that switches tunes, or an output that closes, while a tune is being rendered gives it up at once.
TEST_F(AudioTest, NothingWaitsForATuneThatIsGivenUpWhileItRenders) {
    const std::vector<SoundSetting>& tunes = Assets::Get<AudioConfig>("audio").LocationMusic;
    using Clock = std::chrono::steady_clock;
    const auto secondsOf = [](const auto& work) {
        const Clock::time_point start = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const double rendering = secondsOf([&] { tunes.at(0).Clip->Render(); });

    NewSource({.clip = tunes.at(0).Clip, .isLooping = true}).Play();
    AudioSource& next = NewSource({.clip = tunes.at(1).Clip, .isLooping = true});
    EXPECT_LT(secondsOf([&] { next.Play(); }), rendering / 4) << "the switch waited for the first tune";
    ASSERT_TRUE(PlayUntilHeard());

    NewSource({.clip = tunes.at(2).Clip, .isLooping = true}).Play();
    bool isOpen = false;
    EXPECT_LT(secondsOf([&] { isOpen = Mixer::Get().OpenLoopback(); }), rendering / 4) << "closing waited for the tune";
    EXPECT_TRUE(isOpen);
}

TEST(Music, EachLocationHasATuneOfItsOwnInStereoThatLoopsWithoutAClick) {
    std::set<const SoundClip*> tunes;
    for (const SoundSetting& tune : Assets::Get<AudioConfig>("audio").LocationMusic) {
        ASSERT_TRUE(tune.Clip);
        tunes.insert(tune.Clip);
        const std::vector<std::int16_t> samples = tune.Clip->Render();
        ASSERT_EQ(tune.Clip->Channels(), 2) << tune.Clip->Name();
        EXPECT_GE(static_cast<double>(samples.size()) / 2 / SoundClip::SAMPLE_RATE, 60) << tune.Clip->Name();
        for (std::size_t channel = 0; channel < 2; ++channel)
            EXPECT_LT(std::abs(samples[channel] - samples[samples.size() - 2 + channel]), INT16_MAX / 100)
                << tune.Clip->Name();
    }
    EXPECT_EQ(tunes.size(), 5U);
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
