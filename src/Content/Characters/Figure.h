#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Characters/Components/CharacterProductHolder.h"

namespace fenceline {

class Animator;
class DamageFlashVFX;
class ModelRenderer;

/// What every character's template begins with: legs that navigate, a collider, an animated body and a hand slot.
struct Figure {
    struct Authored {
        std::string_view model;      ///< Under models/characters.
        std::string_view controller; ///< Also names the view's configuration.
        std::string_view kind;       ///< Names the walking configuration.
        Layer layer;
        float scale = 1;
        float radius = 0.35f; ///< Of the collider.
        float height = 1.7f;
        float turnSpeed = 720; ///< Degrees per second.
    };

    Figure(SceneObject& root, const Authored& authored);

    /// The file config/characters/KIND/NAME.
    template <class Config>
    static const Config* Settings(std::string_view kind, std::string_view name) {
        return &Assets::Get<Config>(fmt::format("characters/{}/{}", kind, name));
    }

    static Transform& AddSlot(Transform& parent, ProductHolderType type, const Vector3& localPosition = {});
    DamageFlashVFX& AddDamageFlash(std::string_view kind) const;

    SceneObject& body; ///< Turns to where the character looks.
    ModelRenderer& renderer;
    Animator& animator;
    Transform& widgetPoint;
};

} // namespace fenceline
