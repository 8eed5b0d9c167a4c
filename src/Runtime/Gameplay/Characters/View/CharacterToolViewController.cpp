/*
 * Hides the whole set, then pops in the tool of the asked type, with a tween kept so that the next
 * call can cut it short.
 */
#include "Runtime/Gameplay/Characters/View/CharacterToolViewController.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace fenceline {

void CharacterToolViewController::HideAllTools() {
    _popIn.Kill();
    for (const ToolView& tool : _tools)
        tool.View->Object().SetActive(false);
}

void CharacterToolViewController::ShowTools(ToolType type) {
    HideAllTools();
    const auto tool = std::ranges::find(_tools, type, &ToolView::Type);
    // A type without an entry leaves every tool hidden.
    if (tool == _tools.end())
        return;
    tool->View->Object().SetActive(true);
    tool->View->SetLocalScale(0.01f);
    _popIn = Tweens::Scale(*tool->View, 1, 1).SetEase(Ease::OutBack);
}

} // namespace fenceline
