#pragma once

#include "Engine/Audio/SoundClip.h"

#include <boost/describe/class.hpp>

namespace fenceline {

struct SoundSetting {
    const SoundClip* Clip = nullptr;
    float Volume = 1;
    float Pitch = 1;
};
BOOST_DESCRIBE_STRUCT(SoundSetting, (), (Clip, Volume, Pitch))

struct AudioConfig {
    static constexpr std::string_view FOLDER = "config";

    SoundSetting OpenWindowSound;
    SoundSetting CloseWindowSound;
    SoundSetting ButtonClickSound;
    SoundSetting CollectCoinSound;      ///< A loot coin is tapped.
    SoundSetting CollectManyCoinsSound; ///< A quest pays, or a shop item is bought.
    SoundSetting SuccessUpgradeSound;
    SoundSetting FailUpgradeSound;
    SoundSetting BoosterSound;
    SoundSetting BoxOpenSound;
    std::vector<const SoundClip*> ZombieDeathSounds;  ///< One is picked at random.
    std::vector<const SoundClip*> ZombieSquashSounds; ///< Likewise, when a zombie falls apart.
    SoundSetting BombSound;
    SoundSetting MachineGunSound;
    SoundSetting WinSound;
    SoundSetting FailSound;
};
BOOST_DESCRIBE_STRUCT(AudioConfig, (),
                      (OpenWindowSound, CloseWindowSound, ButtonClickSound, CollectCoinSound, CollectManyCoinsSound,
                       SuccessUpgradeSound, FailUpgradeSound, BoosterSound, BoxOpenSound, ZombieDeathSounds,
                       ZombieSquashSounds, BombSound, MachineGunSound, WinSound, FailSound))

} // namespace fenceline
