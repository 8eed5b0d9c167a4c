#include "Runtime/Gameplay/Characters/View/EvilSkinProvider.h"

#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Configs/ZombieSkinConfig.h"

namespace fenceline {

// Gathered before the first spawn, so that no weapon or effect that comes to hang on the body is among them.
void EvilSkinProvider::OnCreate() { _renderers = Object().FindAllInChildren<ModelRenderer>(Search::IncludeInactive); }

void EvilSkinProvider::ChangeSkin(EvilUnitSubtype subtype, EvilSkinType skinType) {
    if (const Skin* skin = _skinConfig.Find(subtype, skinType))
        for (ModelRenderer* renderer : _renderers)
            renderer->SetSkin(skin);
}

} // namespace fenceline
