#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// The places of the HUD's fixed panels, in the HUD's units: a screen shorter than `DESIGN_HEIGHT` draws them smaller
/// (`HudScaler`), so that they take the same share of its height. They hang from the top and bottom edges, and the top
/// row keeps below the safe area's top:
///
///     coins      battle      settings
///
///                              skills, behind the fence
///     shop       quest       speed-up
namespace HudLayout {
/// The canvas's height that the HUD is laid out for, as a phone of 9:16 has it.
inline constexpr float DESIGN_HEIGHT = 1920;
/// What follows the world is drawn smaller on a short screen too, as the camera shows it smaller, but no smaller than
/// this: a lock button stays big enough for a thumb.
inline constexpr float SMALLEST_WIDGET_SCALE = 0.8f;

/// The order of a location's canvases, from the bottom up: the skill column, the widgets that follow the world and what
/// rises over it; then the fence's number on its gate, which they pass under; then the HUD's panels, a zone panel that
/// the player opened, the windows and the lessons.
inline constexpr int FIELD_ORDER = 0;
inline constexpr int FENCE_BAR_ORDER = 1;
inline constexpr int HUD_ORDER = 2;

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
/// Of the screen's height, where a window's panel ends. Its close button stands on that edge, with the room above.
inline constexpr float WINDOW_TOP = 0.85f;
/// From the screen's right edge, where the skill column stands, hung behind the fence's defenders, which it moves up and
/// down with, so that it never lies over the battlefield. Room for the skip button to overshoot as it pops in.
inline constexpr float SKILLS_MARGIN = 10;
/// The skill column's, which is the skip button's: a little wider than a skill's ring.
inline constexpr float SKILLS_WIDTH = 170;
/// The skill column's foot, when it comes down that far: clear of the tag over the speed-up button's corner, under it.
inline const float SKILLS_LOWEST = SPEED_UP.position.y + SPEED_UP.sizeDelta.y + 30;

} // namespace HudLayout

} // namespace fenceline
