#include "Content/AssetCheck.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Skin.h"

namespace fenceline {
namespace {

template <Asset... Kinds>
void LoadAll() {
    const auto load = []<class Kind>() {
        for (const std::string& name : Assets::List(Kind::FOLDER))
            Assets::Get<Kind>(name);
    };
    (load.template operator()<Kinds>(), ...);
}

} // namespace

// JOIN: effects, animations, icons, and the configuration that templates read.
void CheckAssets() { LoadAll<Model, Skin, SoundClip>(); }

} // namespace fenceline
