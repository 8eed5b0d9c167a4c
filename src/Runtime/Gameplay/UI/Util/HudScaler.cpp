#include "Runtime/Gameplay/UI/Util/HudScaler.h"

#include "Engine/Platform/Screen.h"

namespace fenceline {

namespace {

/// The height that the HUD's layout is drawn for, at full size.
constexpr float FULL_SIZE_HEIGHT = 1920;

} // namespace

float HudScaler::ScaleAt(float screenHeight) { return std::min(screenHeight / FULL_SIZE_HEIGHT, 1.0f); }

float HudScaler::Current() { return ScaleAt(Screen::Get().Size().y); }

void HudScaler::OnFrame() {
    const Screen& screen = Screen::Get();
    const float unsafeTop = _authored.isBelowNotch ? screen.Size().y - screen.SafeArea().max.y : 0;
    if (screen.Size() == _screenSize && unsafeTop == _unsafeTop)
        return;
    _screenSize = screen.Size();
    _unsafeTop = unsafeTop;

    // Laid out at full size in a rectangle 1 / scale times the parent's, and drawn at the scale over the parent's.
    const float scale = ScaleAt(screen.Size().y);
    RectTransform& rect = GetRect();
    rect.Place(Placement::Fill());
    const Vector2 parent = rect.Size();
    const Vector2 covered{parent.x, parent.y - unsafeTop};
    rect.SetSizeDelta(covered / scale - parent);
    rect.SetAnchoredPosition({0, -unsafeTop / 2});
    GetTransform().SetLocalScale(scale);
}

} // namespace fenceline
