#include "Runtime/Gameplay/UI/Popup/PopupManager.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/UI/Popup/IPopupText.h"
#include "Runtime/Gameplay/UI/Util/ShownSprites.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void PopupManager::ShowPopup(PopupType type, const Vector3& point, std::string_view msg, Color color,
                             PopupSpredMode mode, float overrideFadeTime) {
    const Camera& camera = Camera::Main();
    const Vector2 screenPoint = type == PopupType::WORLD ? Vector2{camera.WorldToScreen(point)}
                                                         : ClearOfThePanels(camera.ViewportToScreen(point));
    IPopupText& popup = _itemGenerator->GetTextPopup({screenPoint, 0}, GetTransform());
    popup.Init(msg, color, mode, overrideFadeTime);
}

// Departs from starting every popup at its point. What rises over the field lies under the panels, so that it never
// hides a number of the HUD; but a point of the interface may lie on a panel, as a claimed quest card's does, and a
// popup from there would start hidden under the panel that raised it. It starts just over that panel instead.
Vector2 PopupManager::ClearOfThePanels(Vector2 screenPoint) const {
    if (!_authored.panels)
        return screenPoint;
    float start = screenPoint.y;
    for (const Rect& panel : ShownSpriteRects(_authored.panels->Object()))
        if (panel.Contains(screenPoint))
            start = std::max(start, panel.max.y + _authored.clearance);
    return {screenPoint.x, start};
}

void PopupManager::ShowPopup(Vector2 viewportPoint, std::string_view msg, Color color, PopupSpredMode mode) {
    ShowPopup(PopupType::UI, {viewportPoint, 0}, msg, color, mode, DEFAULT_FADE_TIME);
}

} // namespace fenceline
