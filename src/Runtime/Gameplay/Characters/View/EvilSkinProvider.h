#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Characters/EvilUnitSubtype.h"
#include "Runtime/Gameplay/Characters/View/EvilSkinType.h"

namespace fenceline {

class ModelRenderer;
struct ZombieSkinConfig;

/// Dresses a zombie's body, and the pieces it may break into, in one of its kind's skins.
class EvilSkinProvider final : public Component {
public:
    struct Authored {
        const ZombieSkinConfig* skinConfig = nullptr;
    };

    explicit EvilSkinProvider(Authored authored) : _skinConfig(*authored.skinConfig) {}

    /// Changes nothing when the configuration has no such skin.
    void ChangeSkin(EvilUnitSubtype subtype, EvilSkinType skinType);

private:
    void OnCreate() override;

    const ZombieSkinConfig& _skinConfig;
    std::vector<ModelRenderer*> _renderers;
};

} // namespace fenceline
