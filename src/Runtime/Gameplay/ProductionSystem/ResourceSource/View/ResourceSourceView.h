#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace fenceline {

/// A mine's model: hidden until the mine is bought, and flinching at each blow.
class ResourceSourceView final : public Component {
public:
    explicit ResourceSourceView(Transform& model) : _model(model) {}

    void Init(IObjectResolver& resolver);
    void Hide();
    void Open();
    void OpenWithAnimation();
    void PlayInteractAnim() { _interactSequence.Restart(); }
    void ResetView();

private:
    Transform& _model;
    IObjectResolver* _resolver = nullptr;
    Tween _sec;
    Tween _interactSequence;
};

} // namespace fenceline
