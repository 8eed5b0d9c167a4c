/*
 * Each late frame shows or hides the canvas by comparing its projected top edge with a line below
 * the safe area's top.
 */
#include "Runtime/Gameplay/UI/Util/TopRowClearance.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Gameplay/UI/Util/HudScaler.h"

namespace fenceline {

void TopRowClearance::OnLateFrame() {
    const Camera& camera = Camera::Main();
    const Vector3 top = GetTransform().Position() + camera.GetTransform().Up() * _authored.halfHeight;
    const float clearance = _authored.topClearance * HudScaler::Current();
    // Only the canvas component is switched, and the object's own active state is left alone.
    Object().GetComponent<Canvas>().SetEnabled(camera.WorldToScreen(top).y <=
                                               Screen::Get().SafeArea().max.y - clearance);
}

} // namespace fenceline
