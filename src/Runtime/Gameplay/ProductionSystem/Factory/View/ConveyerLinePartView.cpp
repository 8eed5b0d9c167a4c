/*
 * Shows one segment's build state on its real model and ghost, and scrolls its belt, once Init has
 * found the renderers.
 */
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ConveyerLinePartView.h"

#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

void ConveyerLinePartView::Init() {
    _mainView = GetTransform().Children().front();
    _mainViewRenderer = &_mainView->Object().GetComponent<ModelRenderer>();
    _mockViewRenderer = &Object().GetComponent<ModelRenderer>();
}

void ConveyerLinePartView::SetBuildProgress(float normValue) {
    _mainView->Object().SetActive(normValue > 0);
    // At 0.25 the model hangs 0.75 above its place.
    _mainView->SetLocalPosition(Lerp(UP, Vector3{}, normValue));
    _mainView->SetLocalScale(std::clamp(normValue, 0.9f, 1.0f));
    _mockViewRenderer->SetEnabled(normValue < 1);
}

void ConveyerLinePartView::ApplyTileOffset(float offset) {
    // Does nothing before Init. A weight of 90 and an offset of 0.25 give 115, which wraps to 15.
    if (_mainViewRenderer)
        _mainViewRenderer->SetBlendShapeWeight(glm::mod(_mainViewRenderer->BlendShapeWeight() + offset * 100, 100.0f));
}

} // namespace fenceline
