#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundRecipe.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

struct AudioTest : EngineTest {
    void SetUp() override { ASSERT_TRUE(Mixer::Get().OpenLoopback()); }

    static float PeakOfNext(float seconds) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * Mixer::OUTPUT_RATE));
        Mixer::Get().Record(samples);
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    static AudioSource& NewSource(AudioSource::Authored authored = {}) {
        return SceneObject::Create("source").AddComponent<AudioSource>(authored);
    }
};

TEST_F(AudioTest, EverySoundIsHeardAndAllAtOnceDoNotClip) {
    AudioSource& source = NewSource();
    const std::vector<std::string> names = Assets::List(SoundClip::FOLDER);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        source.SetMuted(false);
        source.PlayOneShot(Assets::Get<SoundClip>(name));
        EXPECT_GT(PeakOfNext(0.4f), 0.02f) << name;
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

TEST(Music, LoopsWithoutAClick) {
    const std::vector<std::int16_t>& samples = Assets::Get<SoundClip>("music").Samples();
    EXPECT_LT(std::abs(samples.front() - samples.back()), INT16_MAX / 100);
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
