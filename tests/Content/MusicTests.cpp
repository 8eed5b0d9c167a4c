#include "Content/Map/MapTemplate.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Runtime/Data/Configs/AudioConfig.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Support/AudioTest.h"

#include <set>

namespace fenceline {
namespace {

std::vector<const SoundSetting*> LocationTunes() {
    std::vector<const SoundSetting*> tunes;
    for (const MapCollections& location : LoadMainConfig().Level.Maps)
        tunes.push_back(&LocationTune(location.Folder));
    return tunes;
}

TEST(Music, EachLocationHasATuneOfItsOwnInStereoThatLoopsWithoutAClick) {
    std::set<const SoundClip*> tunes;
    for (const SoundSetting* tune : LocationTunes()) {
        ASSERT_TRUE(tune->Clip);
        tunes.insert(tune->Clip);
        const std::vector<std::int16_t> samples = tune->Clip->Render();
        ASSERT_EQ(tune->Clip->Channels(), 2) << tune->Clip->Name();
        EXPECT_GE(static_cast<double>(samples.size()) / 2 / SoundClip::SAMPLE_RATE, 60) << tune->Clip->Name();
        for (std::size_t channel = 0; channel < 2; ++channel)
            EXPECT_LT(std::abs(samples[channel] - samples[samples.size() - 2 + channel]), INT16_MAX / 100)
                << tune->Clip->Name();
    }
    EXPECT_EQ(tunes.size(), 5U);
}

// As loud as play gets: a volley from the location with the most kinds of weapon, over its tune. Copies of one sound
// at once are heard as one. The limiter would hold a louder volley at full scale, and fail this.
TEST_F(AudioTest, TwentyShotsAtOnceOverTheMusicStayUnderTheTruePeak) {
    constexpr float TRUE_PEAK = 0.891f; // -1 dBFS
    const SoundSetting& tune = *LocationTunes().at(4);
    NewSource({.clip = tune.Clip, .volume = tune.Volume, .isLooping = true, .isMusic = true}).Play();
    ASSERT_TRUE(PlayUntilHeard());

    const std::vector<std::string> weapons{"weapon_shotgun", "weapon_machine", "weapon_saw_thrower", "weapon_minigun"};
    for (std::size_t shot = 0; shot < 20; ++shot)
        NewSource().PlayOneShot(Assets::Get<SoundClip>(weapons[shot % weapons.size()]));
    EXPECT_LT(PeakOfNext(1), TRUE_PEAK);
}

} // namespace

} // namespace fenceline
