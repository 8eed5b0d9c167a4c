#pragma once

#include "Engine/UI/RectTransform.h"
#include "Runtime/Gameplay/UI/Util/HudScaler.h"

namespace fenceline {

/// The places of the HUD's fixed panels, inside the safe area, in the HUD's units: a screen shorter than 1920 draws them
/// smaller (`HudScaler`), so that they take the same share of its height. They hang from the top and bottom edges:
///
///     coins      battle      settings
///
///                              skills, behind the fence
///     shop       quest       speed-up
namespace HudLayout {
inline const Placement COINS = Placement::At(Anchor::TOP_LEFT, {300, 92}, {44, -42});
/// The wave message above the fence bar.
inline const Placement BATTLE = Placement::At(Anchor::TOP_LEFT, {530, 140}, {376, -20});
/// A button is at least 110 tall as drawn, on the shortest screen too.
inline const Placement SETTINGS = Placement::At(Anchor::TOP_RIGHT, {148, 148}, {-24, -24});
/// How far the top row reaches down, with a little room under it: what floats over the world keeps above this.
inline const float TOP_ROW_DEPTH = -BATTLE.position.y + BATTLE.sizeDelta.y + 20;

/// Low, since the first view of a location has zones to buy just over it. A badge or tag sits on an outer corner.
inline const Placement SHOP = Placement::At(Anchor::BOTTOM_LEFT, {180, 156}, {24, 16});
inline const Placement QUEST = Placement::At(Anchor::BOTTOM, {560, 150}, {0, 20});
inline const Placement SPEED_UP = Placement::At(Anchor::BOTTOM_RIGHT, {180, 156}, {-24, 16});
/// The top of the bottom row, with a little room over it.
inline const float BOTTOM_ROW_HEIGHT = SHOP.position.y + SHOP.sizeDelta.y + 40;
/// Filled from the bottom up. It hangs behind the fence, which it moves with, so that it never lies over the battlefield;
/// its height is that of two skills, and the skip button stands over them.
/// Of the screen's height, where a window's panel ends. Its close button stands on that edge, with the room above.
inline constexpr float WINDOW_TOP = 0.85f;
inline const Placement SKILLS{{1, 0}, {1, 0}, Anchor::BOTTOM_RIGHT, {-14, 0}, {200, 354}};

/// The rows' reaches on the screen now, in canvas units.
inline float TopRowOnScreen() { return TOP_ROW_DEPTH * HudScaler::Current(); }
inline float BottomRowOnScreen() { return BOTTOM_ROW_HEIGHT * HudScaler::Current(); }
} // namespace HudLayout

} // namespace fenceline
