/*
 * A clip draws its length, channels and samples either from a recipe or from the length and
 * function given to `Rendered`; a null `_recipe` marks the second kind.
 */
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

SoundClip SoundClip::Rendered(std::string name, float length, Renderer render) {
    SoundClip clip;
    clip._name = std::move(name);
    clip._length = length;
    clip._render = std::move(render);
    return clip;
}

float SoundClip::Length() const {
    if (!_recipe)
        return _length;
    float length = 0;
    for (const SoundLayer& layer : _recipe->layers)
        length = std::max(length, layer.End());
    return length;
}

int SoundClip::Channels() const { return _recipe ? _recipe->Channels() : 1; }

const std::vector<std::int16_t>& SoundClip::Samples() const {
    // An empty cache counts as not yet rendered, so a render that yields no samples is run again
    // at the next call. `Render` itself never touches the cache.
    if (_samples.empty())
        _samples = Render();
    return _samples;
}

std::vector<std::int16_t> SoundClip::Render(const std::stop_token& stop) const {
    return _recipe ? Synthesize(*_recipe, stop) : _render(stop);
}

} // namespace fenceline
