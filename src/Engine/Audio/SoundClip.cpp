#include "Engine/Audio/SoundClip.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Audio/Synthesizer.h"

namespace fenceline {

SoundClip SoundClip::Load(const std::string& name) {
    SoundClip clip;
    clip._name = name;
    clip._recipe = &Assets::Get<SoundRecipe>(name);
    return clip;
}

float SoundClip::Length() const {
    float length = 0;
    for (const SoundLayer& layer : _recipe->layers)
        length = std::max(length, layer.End());
    return length;
}

int SoundClip::Channels() const { return _recipe->Channels(); }

const std::vector<std::int16_t>& SoundClip::Samples() const {
    if (_samples.empty())
        _samples = Render();
    return _samples;
}

std::vector<std::int16_t> SoundClip::Render(const std::stop_token& stop) const { return Synthesize(*_recipe, stop); }

} // namespace fenceline
