#pragma once

#include "Content/UI/Theme.h"
#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"

#include <string>
#include <string_view>

namespace fenceline {

class IconProgressBar;
class SimpleAlert;
class UIFastAndSlowProgressBar;
class UIProgressBar;
class UIRadialProgressBar;
class WidgetBonusItemContainer;

/// The parts that every template of the interface is made of. Each adds one child to `parent`, over the earlier ones,
/// and answers its main component; go on building inside that with `GetRect()`.
namespace Kit {

/// The stretchable backgrounds.
namespace Face {
inline constexpr std::string_view PANEL = "ui/panel"; ///< Cream and thick: windows and big pop-ups.
inline constexpr std::string_view INSET = "ui/inset"; ///< A hollow in a panel.
inline constexpr std::string_view CARD = "ui/card";   ///< White and thin: rows and bubbles.
inline constexpr std::string_view PLATE = "ui/plate"; ///< Dark glass, behind white text over the world.
/// The same, but solid, for the HUD's fixed panels: the map scrolls under them, and nothing that passes under one shows
/// beside its letters.
inline constexpr std::string_view TITLE_PLATE = "ui/title_plate";
inline constexpr std::string_view ROUNDED = "ui/rounded"; ///< Plain white, for tinting.

inline constexpr std::string_view GREEN = "ui/button_green"; ///< Buy, take, go on.
inline constexpr std::string_view ORANGE = "ui/button_orange";
inline constexpr std::string_view BLUE = "ui/button_blue";
inline constexpr std::string_view PURPLE = "ui/button_purple";
inline constexpr std::string_view RED = "ui/button_red";
inline constexpr std::string_view GRAY = "ui/button_gray";

inline constexpr std::string_view BLUE_RIBBON = "ui/ribbon_blue";
inline constexpr std::string_view GOLD_RIBBON = "ui/ribbon_gold";
inline constexpr std::string_view RED_RIBBON = "ui/ribbon_red";
} // namespace Face

/// Centred on (x, y), counted from the parent's centre.
inline Placement At(float x, float y, float width, float height) {
    return Placement::Centered({width, height}, {x, y});
}
/// Centred on (x, y), counted from that point of the parent.
inline Placement At(Vector2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, Anchor::CENTER, {x, y}, {width, height}};
}

/// A sprite by its name under icons, such as "star" or "model:weapons/gun"; null for an empty name.
const Sprite* Art(std::string_view name);

/// Names a template's root and gives it its rectangle.
RectTransform& Root(SceneObject& root, std::string name, const Placement& placement);

/// A stretched background that lets touches through. Its corners shrink to suit a small rectangle.
Image& Backing(RectTransform& parent, const Placement& placement, std::string_view face, Color tint = WHITE);
/// The same, and it keeps touches from the world.
Image& Panel(RectTransform& parent, const Placement& placement, std::string_view face = Face::PANEL);
/// A card or panel with a tail that points down from its bottom edge. It lets touches through.
Image& Bubble(RectTransform& parent, const Placement& placement, std::string_view face = Face::CARD);
/// A flat colour over the whole parent.
Image& Wash(RectTransform& parent, std::string name, Color color);
/// A layer of the HUD over the whole parent, drawn smaller on a screen shorter than the HUD's own (`HudLayout`).
RectTransform& Scaled(RectTransform& layer, float smallestScale = 0);
/// As large as fits, with its shape kept.
Image& Icon(RectTransform& parent, std::string_view sprite, const Placement& placement, Color tint = WHITE);
/// Shrinks to fit its rectangle.
Text& Label(RectTransform& parent, std::string text, const Placement& placement, const TextStyle& style = Style::BOLD);
/// A heading on a banner, about 170 tall.
Text& Ribbon(RectTransform& parent, std::string text, const Placement& placement,
             std::string_view face = Face::BLUE_RIBBON);

/// Gives `rect` all that a `UIButton`, or a class derived from it, needs on its object, and answers the fields to add
/// it with. The pivot moves to the centre, which is where the press pulse swells from.
UIButton::Authored ButtonFace(RectTransform& rect, std::string_view face);
/// Where a caption or icon sits on a button: clear of its outline and lip.
Placement OnButton(float margin = 0);

UIButton& TextButton(RectTransform& parent, std::string name, std::string caption, const Placement& placement,
                     std::string_view face = Face::GREEN, const TextStyle& style = Style::TITLE.Sized(60));
UIButton& IconButton(RectTransform& parent, std::string name, std::string_view icon, const Placement& placement,
                     std::string_view face = Face::BLUE);
/// The red cross on a panel's top right corner.
UIButton& CloseButton(RectTransform& panel);

struct Priced {
    UIButton& button;
    Text& price;
};
/// Green, and grey after `SetInteractable(false)`.
Priced PriceButton(RectTransform& parent, std::string name, const Placement& placement, bool repeats = false,
                   UIButton* duplicate = nullptr);

struct Offer {
    RectTransform& row;
    Image& icon;
    Priced buy;
};
/// Makes a template's root a row of a full-width list: an icon on the left, a price on the right and room between.
Offer OfferRow(SceneObject& root, std::string name);

/// `ButtonFace` for a `HudButton`, with a counting badge on its corner and a timer above it.
HudButton::Authored HudButtonFace(RectTransform& rect, std::string_view face);
/// A red disc that says "!" until it is given a number. Answers the label, whose parent is the disc.
Text& Badge(RectTransform& parent, const Placement& placement);

/// Bars start full. One of 36 or taller has a label.
UIProgressBar& ProgressBar(RectTransform& parent, const Placement& placement, Color color = Theme::GREEN);
/// Its `Show` and `Hide` switch the whole of it.
UIFastAndSlowProgressBar& HealthBar(RectTransform& parent, const Placement& placement, Color color = Theme::GREEN);
/// A ring on a dark disc, starting empty. With no label there is room for an icon.
UIRadialProgressBar& RadialBar(RectTransform& parent, const Placement& placement, Color color = Theme::GREEN,
                               bool hasLabel = true);
/// Stars as tall as the placement.
IconProgressBar& Stars(RectTransform& parent, const Placement& placement, int count = 3);
/// The nodding upgrade arrow.
SimpleAlert& Alert(RectTransform& parent, const Placement& placement);
/// Rows of 560 by 64 stack upwards from the placement's centre.
WidgetBonusItemContainer& BonusRows(RectTransform& parent, const Placement& placement);
/// Slowly turning beams, for behind a prize.
Image& Rays(RectTransform& parent, const Placement& placement, Color color);

} // namespace Kit

} // namespace fenceline
