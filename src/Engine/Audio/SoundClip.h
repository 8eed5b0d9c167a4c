#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace fenceline {

struct SoundRecipe;

/// A sound, synthesised from its recipe in assets/sounds.
class SoundClip {
public:
    static constexpr std::string_view FOLDER = "sounds";
    static constexpr int SAMPLE_RATE = 32000;

    using Renderer = std::function<std::vector<std::int16_t>(const std::stop_token&)>;

    static SoundClip Load(const std::string& name);
    /// A mono sound of `length` seconds that `render` works out, in place of a recipe. The game's sounds all have
    /// recipes: this is for tests, which need a render that takes as long, or fails, as they wish.
    static SoundClip Rendered(std::string name, float length, Renderer render);

    const std::string& Name() const { return _name; }
    /// Seconds until its last layer has ended, echoes aside.
    float Length() const;
    /// 1 or 2; in stereo the samples are left and right in turn.
    int Channels() const;
    /// Worked out when first asked for, so a game without a sound device never pays for it.
    const std::vector<std::int16_t>& Samples() const;
    /// Worked out afresh and kept by nobody, which may be done on any thread. None once `stop` is asked for.
    std::vector<std::int16_t> Render(const std::stop_token& stop = {}) const;

private:
    std::string _name;
    const SoundRecipe* _recipe = nullptr;
    float _length = 0;
    Renderer _render;
    mutable std::vector<std::int16_t> _samples;
};

} // namespace fenceline
