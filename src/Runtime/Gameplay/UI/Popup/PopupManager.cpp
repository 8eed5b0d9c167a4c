#include "Runtime/Gameplay/UI/Popup/PopupManager.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Runtime/Gameplay/UI/Popup/PopupPlacement.h"
#include "Runtime/Gameplay/UI/Popup/PopupText.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {
namespace {

/// From where its letters are now to where they will be at the top of its rise.
Rect Path(const PopupText& popup) {
    Rect letters = popup.Letters();
    letters.max.y += popup.RiseLeft();
    return letters;
}

} // namespace

void PopupManager::ShowPopup(PopupType type, const Vector3& point, std::string_view msg, Color color,
                             PopupSpredMode mode, float overrideFadeTime) {
    const Camera& camera = Camera::Main();
    const Vector2 screenPoint =
        type == PopupType::WORLD ? Vector2{camera.WorldToScreen(point)} : camera.ViewportToScreen(point);
    Transform& layer = type == PopupType::WORLD && _authored.worldLayer ? *_authored.worldLayer : GetTransform();
    IPopupText& popup = _itemGenerator->GetTextPopup({screenPoint, 0}, layer);
    popup.Init(msg, color, mode, overrideFadeTime);
    if (type == PopupType::WORLD && _authored.hud)
        KeepClear(dynamic_cast<PopupText&>(popup));
}

void PopupManager::KeepClear(PopupText& popup) const {
    std::vector<PopupPlacement::Obstacle> obstacles;
    for (const Graphic* graphic : _authored.hud->Object().FindAllInChildren<Graphic>())
        if (graphic->IsShown())
            obstacles.push_back({RectTransform::Of(graphic->Object()).WorldRect()});
    for (const Transform* other : popup.GetTransform().Parent()->Children())
        if (const auto* rising = other->Object().FindComponent<PopupText>(); rising && rising != &popup)
            obstacles.push_back({Path(*rising), true});

    const Vector2 move = PopupPlacement::ClearMove(Path(popup), {{}, Screen::Get().Size()}, obstacles);
    popup.GetTransform().SetPosition(popup.GetTransform().Position() + Vector3{move, 0});
}

void PopupManager::ShowPopup(Vector2 viewportPoint, std::string_view msg, Color color, PopupSpredMode mode) {
    ShowPopup(PopupType::UI, {viewportPoint, 0}, msg, color, mode, DEFAULT_FADE_TIME);
}

} // namespace fenceline
