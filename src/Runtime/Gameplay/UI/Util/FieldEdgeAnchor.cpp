#include "Runtime/Gameplay/UI/Util/FieldEdgeAnchor.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace fenceline {

void FieldEdgeAnchor::OnLateFrame() {
    RectTransform& rect = GetRect();
    const Rect parent = RectTransform::Of(GetTransform().Parent()->Object()).WorldRect();
    const float edge = Camera::Main().WorldToScreen(_authored.fieldEdge).y - parent.min.y;
    const float bottom = std::max(edge + _authored.gap, _authored.lowest);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, bottom});

    const bool fits = bottom + rect.Size().y <= parent.Size().y - _authored.topClearance;
    _authored.group->SetAlpha(fits ? 1.0f : 0.0f);
    _authored.group->SetBlocksRaycasts(fits);
}

void TopRowClearance::OnLateFrame() {
    const Camera& camera = Camera::Main();
    const Vector3 top = GetTransform().Position() + camera.GetTransform().Up() * _authored.halfHeight;
    Object().GetComponent<Canvas>().SetEnabled(camera.WorldToScreen(top).y <=
                                               Screen::Get().SafeArea().max.y - _authored.topClearance);
}

} // namespace fenceline
