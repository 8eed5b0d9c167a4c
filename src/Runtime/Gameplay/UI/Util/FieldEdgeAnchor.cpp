#include "Runtime/Gameplay/UI/Util/FieldEdgeAnchor.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"

namespace fenceline {

void FieldEdgeAnchor::OnLateFrame() {
    RectTransform& rect = GetRect();
    const RectTransform& parent = RectTransform::Of(GetTransform().Parent()->Object());
    const Rect onScreen = parent.WorldRect();
    // The parent may be drawn at another scale than the screen's.
    const float unit = onScreen.Size().y / parent.Size().y;
    const float edge = (Camera::Main().WorldToScreen(_authored.fieldEdge).y - onScreen.min.y) / unit;
    const float height = rect.Size().y;
    const float wanted = edge - _authored.gap - height;
    const float clearance = std::max(_authored.topClearance, _authored.topShare * parent.Size().y);
    const float highest = parent.Size().y - clearance - _authored.above - height;
    const float bottom = std::max(std::min(wanted, highest), _authored.lowest);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, bottom});

    const bool fits = bottom <= wanted && bottom >= wanted - _authored.overhang;
    _authored.group->SetAlpha(fits ? 1.0f : 0.0f);
    _authored.group->SetBlocksRaycasts(fits);
}

} // namespace fenceline
