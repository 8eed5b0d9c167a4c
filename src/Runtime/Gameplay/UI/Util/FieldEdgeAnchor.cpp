/*
 * Each late frame projects a fixed world point onto the screen, converts its height to the
 * parent's units and clamps the panel there.
 */
#include "Runtime/Gameplay/UI/Util/FieldEdgeAnchor.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

void FieldEdgeAnchor::OnLateFrame() {
    RectTransform& rect = GetRect();
    const RectTransform& parent = RectTransform::Of(GetTransform().Parent()->Object());
    const Rect onScreen = parent.WorldRect();
    // The parent may be drawn at another scale than the screen's.
    const float unit = onScreen.Size().y / parent.Size().y;
    const float top = (Camera::Main().WorldToScreen(_authored.hangsFrom).y - onScreen.min.y) / unit;
    const float height = rect.Size().y;
    const float clearance = std::max(_authored.topClearance, _authored.topShare * parent.Size().y);
    const float highest = parent.Size().y - clearance - height;
    // The outer max lets the lower limit win a conflict: in a parent 1000 high, with clearance
    // 200, height 700 and lowest 150, highest is 100 and the panel stands at 150.
    const float bottom = std::max(std::min(top - height, highest), _authored.lowest);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, bottom});
}

} // namespace fenceline
