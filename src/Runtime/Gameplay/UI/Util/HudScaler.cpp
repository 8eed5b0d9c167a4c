#include "Runtime/Gameplay/UI/Util/HudScaler.h"

#include "Engine/Platform/Screen.h"

namespace fenceline {

void HudScaler::OnFrame() {
    const Vector2 screen = Screen::Get().Size();
    if (std::exchange(_screenSize, screen) == screen)
        return;

    const float scale = std::clamp(screen.y / _authored.designHeight, _authored.smallestScale, 1.0f);
    // Laid out at full size in a rectangle 1 / scale times the parent's, and drawn at the scale over the parent's.
    RectTransform& rect = GetRect();
    rect.Place(Placement::Fill());
    const Vector2 parent = rect.Size();
    rect.SetSizeDelta(parent / scale - parent);
    GetTransform().SetLocalScale(scale);
}

} // namespace fenceline
