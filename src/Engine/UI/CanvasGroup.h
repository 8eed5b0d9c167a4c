#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// Fades an element together with its descendants, and decides whether they take touches.
class CanvasGroup final : public UIComponent {
public:
    struct Authored {
        float alpha = 1;
        bool blocksRaycasts = true; ///< When false, touches go through to whatever lies below.
        bool isInteractable = true; ///< When false, touches are caught but reach no handler.
    };

    CanvasGroup() = default;
    explicit CanvasGroup(Authored authored) : _state(authored) {}

    float Alpha() const { return _state.alpha; }
    void SetAlpha(float alpha) { _state.alpha = Clamp01(alpha); }
    bool BlocksRaycasts() const { return _state.blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _state.blocksRaycasts = blocksRaycasts; }
    bool IsInteractable() const { return _state.isInteractable; }
    void SetInteractable(bool isInteractable) { _state.isInteractable = isInteractable; }

private:
    void OnEnable() override { GetRect().roles.group = this; }
    void OnDisable() override { GetRect().roles.group = nullptr; }

    Authored _state;
};

} // namespace fenceline
