#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class ModelRenderer;

/// One segment of a conveyor. Its own model is the ghost that shows where it will go, and its first child's is the
/// real one, whose blend shape moves the belt on by one slat.
class ConveyerLinePartView final : public Component {
public:
    void Init();
    /// From 0, not there, to 1, in its place.
    void SetBuildProgress(float normValue);
    /// Moves the belt on by that many slats.
    void ApplyTileOffset(float offset);

private:
    Transform* _mainView = nullptr;
    ModelRenderer* _mainViewRenderer = nullptr;
    ModelRenderer* _mockViewRenderer = nullptr;
};

} // namespace fenceline
