/*
 * Swaps the model's tint for the highlight colour and back to the one read at creation.
 */
#include "Runtime/Gameplay/VFX/ObjectHighlighter.h"

#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Configs/HighlightVfxConfig.h"

namespace fenceline {

void ObjectHighlighter::Show() {
    // A call before `OnCreate` is dropped, not remembered, so it can't spoil the default colour
    // read there.
    if (_renderer)
        _renderer->SetTint(_config.HighlightColor);
}

void ObjectHighlighter::Hide() {
    if (_renderer)
        _renderer->SetTint(_defaultColor);
}

void ObjectHighlighter::OnCreate() {
    _renderer = &Object().GetComponent<ModelRenderer>();
    _defaultColor = _renderer->Tint();
}

} // namespace fenceline
