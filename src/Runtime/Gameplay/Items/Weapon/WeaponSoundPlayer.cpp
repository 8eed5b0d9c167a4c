/*
 * Plays a one-shot clip, and stays silent when sound is off or the source or clip is null.
 */
#include "Runtime/Gameplay/Items/Weapon/WeaponSoundPlayer.h"

#include "Engine/Audio/AudioSource.h"

namespace fenceline {

void WeaponSoundPlayer::PlaySound(const SoundClip* clip) {
    if (AudioManager::IsSoundEnabled() && _sound.audioSource && clip)
        _sound.audioSource->PlayOneShot(*clip);
}

} // namespace fenceline
