/*
 * Each late frame projects the right edge of the unmoved element and slides the element left by
 * what passes the limit.
 */
#include "Runtime/Gameplay/UI/Util/ScreenEdgeClearance.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Runtime/Gameplay/UI/Util/HudScaler.h"

namespace fenceline {

void ScreenEdgeClearance::OnCreate() { _home = GetTransform().LocalPosition(); }

void ScreenEdgeClearance::OnLateFrame() {
    const Transform* parent = GetTransform().Parent();
    const Camera* camera = Camera::FindMain();
    if (!parent || !camera)
        return;
    const Vector2 screen = Screen::Get().Size();
    const float limit = screen.x - _authored.strip * HudScaler::ScaleAt(screen.y, _authored.designHeight);
    // Measured from the home, not the current position, so that slides don't add up and the
    // element returns once there is room.
    const auto across = [&](float x) { return camera->WorldToScreen(parent->ToWorld(_home + Vector3{x, 0, 0})).x; };
    // Screen units to one of the parent's along its x axis.
    const float perUnit = across(_authored.halfWidth + 1) - across(_authored.halfWidth);
    const float excess = across(_authored.halfWidth) - limit;
    // An excess of 30 at 60 screen units to one of the parent's slides it by 0.5, if the reach
    // allows.
    const float slide = perUnit > 0 && excess > 0 ? std::min(excess / perUnit, _authored.reach) : 0;
    GetTransform().SetLocalPosition(_home - Vector3{slide, 0, 0});
}

} // namespace fenceline
