#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// The places of the HUD's fixed panels, inside the safe area. They hang from the top and bottom edges, and stay apart
/// on the shortest screen, which is 1440 tall:
///
///     coins      battle      settings
///
///                              skills, over the battlefield
///     shop       quest       speed-up
namespace HudLayout {
inline const Placement COINS = Placement::At(Anchor::TOP_LEFT, {300, 92}, {44, -42});
/// The wave message above the fence bar.
inline const Placement BATTLE = Placement::At(Anchor::TOP_LEFT, {530, 140}, {376, -20});
inline const Placement SETTINGS = Placement::At(Anchor::TOP_RIGHT, {120, 120}, {-24, -28});
/// How far the top row reaches down, with a little room under it: what floats over the world keeps above this.
inline const float TOP_ROW_DEPTH = -BATTLE.position.y + BATTLE.sizeDelta.y + 20;

inline const Placement SHOP = Placement::At(Anchor::BOTTOM_LEFT, {200, 200}, {24, 30});
inline const Placement QUEST = Placement::At(Anchor::BOTTOM, {560, 170}, {0, 36});
inline const Placement SPEED_UP = Placement::At(Anchor::BOTTOM_RIGHT, {200, 200}, {-24, 30});
/// The top of the bottom row, with a little room over it.
inline const float BOTTOM_ROW_HEIGHT = SHOP.position.y + SHOP.sizeDelta.y + 40;
/// Filled from the bottom up. It stands on the battlefield's near edge, which it moves with, so that it never lies over
/// the yard; its height is that of two skills and the skip button over them.
inline const Placement SKILLS{{1, 0}, {1, 0}, Anchor::BOTTOM_RIGHT, {-14, 0}, {200, 530}};
} // namespace HudLayout

} // namespace fenceline
