#include "Runtime/Gameplay/UI/Popup/PopupManager.h"

#include "Engine/Rendering/Camera.h"
#include "Runtime/Gameplay/UI/Popup/IPopupText.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void PopupManager::ShowPopup(PopupType type, const Vector3& point, std::string_view msg, Color color,
                             PopupSpredMode mode, float overrideFadeTime) {
    const Camera& camera = Camera::Main();
    const Vector2 screenPoint =
        type == PopupType::WORLD ? Vector2{camera.WorldToScreen(point)} : camera.ViewportToScreen(point);
    IPopupText& popup = _itemGenerator->GetTextPopup({screenPoint, 0}, GetTransform());
    popup.Init(msg, color, mode, overrideFadeTime);
}

void PopupManager::ShowPopup(Vector2 viewportPoint, std::string_view msg, Color color, PopupSpredMode mode) {
    ShowPopup(PopupType::UI, {viewportPoint, 0}, msg, color, mode, DEFAULT_FADE_TIME);
}

} // namespace fenceline
