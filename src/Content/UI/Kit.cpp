/*
 * Builds the interface's common pieces from child rectangles that carry images, texts and
 * behaviours. Art finds a sprite, Dress and Icon draw it, Label writes over it, and the bars,
 * buttons, badges and rows are put together from these. A rectangle needs its size before it is
 * dressed, since corner scales, letter sizes and many insets are worked out once, while building.
 * Children lie over their parent and over earlier siblings, so the order of calls sets what covers
 * what. ButtonFace and HudButtonFace only return fields: their caller adds the component that
 * takes them.
 */
#include "Content/UI/Kit.h"

#include "Content/UI/HudLayout.h"
#include "Engine/Assets/Assets.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Data/Configs/UIElementConfig.h"
#include "Runtime/Gameplay/UI/Elements/IconProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/PressEffect.h"
#include "Runtime/Gameplay/UI/Elements/RotateUIElement.h"
#include "Runtime/Gameplay/UI/Elements/SimpleAlert.h"
#include "Runtime/Gameplay/UI/Elements/UIFastAndSlowProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/WidgetBonusItem.h"
#include "Runtime/Gameplay/UI/Elements/WidgetBonusItemContainer.h"
#include "Runtime/Gameplay/UI/Util/HudScaler.h"

namespace fenceline {

namespace Kit {
namespace {

// In the layer's units, of the bar's height: a lower bar gets no number.
constexpr float SMALLEST_LABELLED_BAR = 36;

/// Below 1 when the rectangle is smaller than the sprite. One that isn't sized yet gets the sprite as drawn.
float CornerScale(const RectTransform& rect, const Sprite& sprite) {
    // The tighter side decides, so that the corners fit both ways: a 60 by 30 rectangle with a 120
    // by 120 sprite gets min(0.5, 0.25) = 0.25.
    const float scale = std::min(rect.Size().x / sprite.size.x, rect.Size().y / sprite.size.y);
    return scale > 0 ? std::min(scale, 1.0f) : 1;
}

// An empty face gives an image without a sprite, which is the tint alone. The scale is taken from
// the size at this moment, and nothing here renews it if the rectangle is resized later.
Image& Dress(RectTransform& rect, std::string_view face, Color tint = WHITE) {
    const Sprite* sprite = Art(face);
    return rect.Object().AddComponent<Image>(
        {.sprite = sprite, .color = tint, .spriteScale = sprite ? CornerScale(rect, *sprite) : 1});
}

/// The fill is square, and the frame drawn over it rounds its ends: so they keep their shape however it is scaled.
Transform& BarFill(RectTransform& bar, Color color) {
    // The inset shrinks together with the frame's border, as the frame covers the same rectangle
    // and so gets the same corner scale. At a scale of 0.5 it is 3.
    const float frame = 6 * CornerScale(bar, *Art("ui/bar_frame"));
    // The pivot on the left keeps the fill's start in place when it is scaled across.
    RectTransform& fill = bar.AddChild("Fill", Placement::Fill(Edges::All(frame), Anchor::LEFT));
    fill.Object().AddComponent<Image>({.sprite = Art("ui/bar_fill"), .color = color});
    return fill.GetTransform();
}

UIProgressBar& FramedBar(RectTransform& bar, Color color) {
    Transform& fill = BarFill(bar, color);
    Backing(bar, Placement::Fill(), "ui/bar_frame");
    const float height = bar.Size().y;
    // The text's box reaches 12 past the bar above and below, as the letters are large for it: a
    // bar 54 tall has them at 0.4 * 54 + 15 = 36.6. The label comes after the frame, to lie over
    // it.
    Text* label = height < SMALLEST_LABELLED_BAR
                      ? nullptr
                      : &Label(bar, "", Placement::Fill({8, -12, 8, -12}), Style::BOLD.Sized(0.4f * height + 15));
    return bar.Object().AddComponent<UIProgressBar>({.fill = &fill, .valueText = label});
}

WidgetBonusItem& BonusRow(SceneObject& root) {
    RectTransform& row = Root(root, "Bonus", At(0, 0, 560, 64));
    Dress(row, Face::PLATE);
    // The title has 24 to 160 of the row's 560, and the value 164 to 538, so that they don't meet.
    // A longer title needs both insets changed.
    Text& title = Label(row, "", Placement::Fill({24, 0, 400, 0}), Style::BOLD.Sized(40).Colored(Theme::GOLD).Left());
    Text& value = Label(row, "", Placement::Fill({164, 0, 22, 0}), Style::BOLD.Sized(40).Colored(Theme::GREEN).Right());
    return root.AddComponent<WidgetBonusItem>(
        {.title = &title, .description = &value, .canvasGroup = &root.AddComponent<CanvasGroup>()});
}

} // namespace

// Null stands for no picture, and only an empty name gives it. Code that reads the sprite's size
// straight from the result must therefore pass a name.
const Sprite* Art(std::string_view name) { return name.empty() ? nullptr : &Assets::Get<Sprite>(name); }

RectTransform& Root(SceneObject& root, std::string name, const Placement& placement) {
    root.SetName(std::move(name));
    return RectTransform::Of(root).Place(placement);
}

Image& Backing(RectTransform& parent, const Placement& placement, std::string_view face, Color tint) {
    return Dress(parent.AddChild("Backing", placement), face, tint);
}

Image& Panel(RectTransform& parent, const Placement& placement, std::string_view face) {
    Image& panel = Dress(parent.AddChild("Panel", placement), face);
    // This is what sets a panel apart from a backing: a finger on it meets the panel, not what
    // lies behind.
    panel.SetRaycastTarget(true);
    return panel;
}

Image& Bubble(RectTransform& parent, const Placement& placement, std::string_view face) {
    Image& bubble = Dress(parent.AddChild("Bubble", placement), face);
    // The tail takes the body's scale, so that their borders match. The face can't be empty here,
    // and needs a second sprite under its own name with "_tail" added.
    const float scale = CornerScale(bubble.GetRect(), *bubble.GetSprite());
    const std::string tail = std::string{face} + "_tail";
    const float overlap = face == Face::PANEL ? 19 : 15;
    // The tail hangs by its top from the middle of the bottom edge, raised into the body to hide
    // the seam: by 19 * 0.5 = 9.5 for a panel face at half scale.
    Icon(bubble.GetRect(), tail,
         {Anchor::BOTTOM, Anchor::BOTTOM, Anchor::TOP, {0, overlap * scale}, Art(tail)->size * scale});
    return bubble;
}

Image& Wash(RectTransform& parent, std::string name, Color color) {
    return parent.AddChild(std::move(name)).Object().AddComponent<Image>({.color = color});
}

RectTransform& Scaled(RectTransform& layer, float smallestScale) {
    // The scaler goes on the layer itself, which is returned so that the call can be wrapped
    // around the one that makes it.
    layer.Object().AddComponent<HudScaler>({.designHeight = HudLayout::DESIGN_HEIGHT, .smallestScale = smallestScale});
    return layer;
}

Image& Icon(RectTransform& parent, std::string_view sprite, const Placement& placement, Color tint) {
    return parent.AddChild("Icon", placement)
        .Object()
        .AddComponent<Image>({.sprite = Art(sprite), .color = tint, .fit = ImageFit::Contain});
}

Text& Label(RectTransform& parent, std::string text, const Placement& placement, const TextStyle& style) {
    // Letters of 40 get an outline of 1.5 + 3 = 4.5 and a shadow of 2.7. Without an outline the
    // shadow is 0 too.
    const float outline = style.isOutlined ? 1.5f + 0.075f * style.size : 0;
    return parent.AddChild("Label", placement)
        .Object()
        .AddComponent<Text>({.text = std::move(text),
                             .typeface = style.typeface,
                             .size = style.size,
                             .color = style.color,
                             .alignment = {style.alignmentX, style.alignmentY},
                             .outline = outline,
                             .outlineColor = Theme::INK,
                             .shadow = 0.6f * outline,
                             .wraps = style.wraps});
}

Text& Ribbon(RectTransform& parent, std::string text, const Placement& placement, std::string_view face) {
    RectTransform& ribbon = parent.AddChild("Ribbon", placement);
    // Set by the height alone, and free to pass 1, unlike a corner scale: a ribbon twice as tall
    // as its sprite gets 2, with side insets of 160 and letters of 168. The placement must give a
    // height, or the letters come out at size 0.
    const float scale = ribbon.Size().y / Art(face)->size.y;
    ribbon.Object().AddComponent<Image>({.sprite = Art(face), .spriteScale = scale});
    return Label(ribbon, std::move(text), Placement::Fill({80 * scale, 0, 80 * scale, 42 * scale}),
                 Style::TITLE.Sized(84 * scale));
}

UIButton::Authored ButtonFace(RectTransform& rect, std::string_view face) {
    // The pivot moves to the middle, so that the button scales about it, and the saved offsets put
    // the rectangle back where it was. One of 180 by 156 hung at 24, 16 from the bottom left keeps
    // its offsets 24, 16 and 204, 172, while its position becomes 114, 94.
    const Rect offsets{rect.OffsetMin(), rect.OffsetMax()};
    rect.SetPivot(Anchor::CENTER);
    rect.SetOffsetMin(offsets.min);
    rect.SetOffsetMax(offsets.max);

    // With an empty face the button still has an image, a clear one, and shows only what its
    // children draw.
    Dress(rect, face, face.empty() ? CLEAR : WHITE);
    rect.Object().AddComponent<Button>();
    rect.Object().AddComponent<PressEffect>({.isIgnorePressButton = true});
    return {.config = &Assets::Get<UIElementConfig>("ui_elements")};
}

// The insets differ above and below because the face isn't even: what lies on it is centred on its
// upper surface, not on the whole sprite.
Placement OnButton(float margin) { return Placement::Fill({14 + margin, 4 + margin, 14 + margin, 16 + margin}); }

UIButton& TextButton(RectTransform& parent, std::string name, std::string caption, const Placement& placement,
                     std::string_view face, const TextStyle& style) {
    RectTransform& rect = parent.AddChild(std::move(name), placement);
    Label(rect, std::move(caption), OnButton(), style);
    return rect.Object().AddComponent<UIButton>(ButtonFace(rect, face));
}

UIButton& IconButton(RectTransform& parent, std::string name, std::string_view icon, const Placement& placement,
                     std::string_view face) {
    RectTransform& rect = parent.AddChild(std::move(name), placement);
    // The margin grows with the button: at 148 tall it is 13.3, which makes the side insets 27.3
    // and leaves the picture about 93 by 101.
    Icon(rect, icon, OnButton(0.09f * rect.Size().y));
    return rect.Object().AddComponent<UIButton>(ButtonFace(rect, face));
}

UIButton& CloseButton(RectTransform& panel) {
    // Its middle lies 36 and 30 inside the corner, so with a half size of 74 it sticks out by 38
    // at the side and 44 at the top. The panel needs that much room around it.
    return IconButton(panel, "CloseButton", "close", At(Anchor::TOP_RIGHT, -36, -30, 148, 148), Face::RED);
}

Priced PriceButton(RectTransform& parent, std::string name, const Placement& placement, bool repeats,
                   UIButton* duplicate) {
    RectTransform& rect = parent.AddChild(std::move(name), placement);
    // The price starts empty. The button gets a pointer to this text, and the caller gets the text
    // as well.
    Text& price = Label(rect, "", OnButton(), Style::BOLD.Sized(50));
    UIButton::Authored fields = ButtonFace(rect, Face::GREEN);
    fields.duplicateButton = duplicate;
    fields.isUseAutoClick = repeats;
    fields.type = UIButton::ButtonType::GREEN_TO_GRAY;
    fields.buttonText = &price;
    return {rect.Object().AddComponent<UIButton>(fields), price};
}

Offer OfferRow(SceneObject& root, std::string name) {
    RectTransform& row = Root(root, std::move(name), At(0, 0, 916, 176));
    Backing(row, Placement::Fill(), Face::CARD);
    RectTransform& frame =
        Backing(row, At(Anchor::LEFT, 94, 3, 144, 138), Face::ROUNDED, Color::Hex(0xcfe9ff)).GetRect();
    // The picture has no sprite yet, for the caller to set. The button covers 664 to 896 of the
    // row's 916 and the frame 22 to 166, which leaves the space between them for the caller's
    // texts.
    return {row, Icon(frame, "", Placement::Fill(Edges::All(5))),
            PriceButton(row, "BuyButton", At(Anchor::RIGHT, -136, 2, 232, 148))};
}

HudButton::Authored HudButtonFace(RectTransform& rect, std::string_view face) {
    // The badge and the timer's plate come after what the caller has already put on the button,
    // and so lie over it. The badge's letters are a child of its disc, so the disc, their parent,
    // is handed over as the alert: switching it off hides both.
    Text& count = Badge(rect, At(Anchor::TOP_RIGHT, -18, -16, 76, 76));
    RectTransform& timer = Backing(rect, At(Anchor::TOP, 0, 34, 150, 56), Face::TITLE_PLATE).GetRect();
    return {.button = ButtonFace(rect, face),
            .availableUpgradesCounterAlertGO = &count.GetTransform().Parent()->Object(),
            .availableUpgradesCounter = &count,
            .timerText = &Label(timer, "", Placement::Fill(), Style::BOLD.Sized(34)),
            .timerBG = &timer.Object()};
}

Text& Badge(RectTransform& parent, const Placement& placement) {
    RectTransform& disc = Icon(parent, "ui/badge", placement).GetRect();
    // The letters follow the disc: 0.55 * 76 = 41.8 on a HUD button.
    return Label(disc, "!", Placement::Fill({6, 0, 6, 4}), Style::BOLD.Sized(0.55f * disc.Size().y));
}

UIProgressBar& ProgressBar(RectTransform& parent, const Placement& placement, Color color) {
    RectTransform& bar = parent.AddChild("ProgressBar", placement);
    // The track is the bar's own image, so the fill and the frame, its children, lie over it.
    Dress(bar, "ui/bar_track");
    return FramedBar(bar, color);
}

UIFastAndSlowProgressBar& HealthBar(RectTransform& parent, const Placement& placement, Color color) {
    RectTransform& holder = parent.AddChild("HealthBar", placement);
    RectTransform& track = Backing(holder, Placement::Fill(), "ui/bar_track").GetRect();
    // Made before the fast bar, so that it lies behind it and its white shows only where it
    // reaches further. It has no frame of its own, as the fast bar's frame covers both.
    RectTransform& slow = track.AddChild("Slow");
    return holder.Object().AddComponent<UIFastAndSlowProgressBar>(
        {.fastBar = &FramedBar(track.AddChild("Fast"), color),
         .slowBar = &slow.Object().AddComponent<UIProgressBar>({.fill = &BarFill(slow, WHITE)}),
         .root = &track.Object()});
}

UIRadialProgressBar& RadialBar(RectTransform& parent, const Placement& placement, Color color, bool hasLabel) {
    RectTransform& disc = Icon(parent, "ui/disc", placement, Theme::INK).GetRect();
    const float size = disc.Size().y;
    // All the insets are shares of the disc's height: at 100 the ring is 6 in, and the number has
    // a box 19 in with letters of 40.
    const Placement ring = Placement::Fill(Edges::All(0.06f * size));
    Icon(disc, "ui/ring", ring, Theme::SLATE);
    Image& fill = disc.AddChild("Fill", ring)
                      .Object()
                      .AddComponent<Image>(
                          {.sprite = Art("ui/ring"), .color = color, .fill = ImageFill::Radial, .fillAmount = 0});
    Text* label = hasLabel ? &Label(disc, "", Placement::Fill(Edges::All(0.19f * size)), Style::BOLD.Sized(0.4f * size))
                           : nullptr;
    return disc.Object().AddComponent<UIRadialProgressBar>({.fill = &fill, .textValue = label});
}

IconProgressBar& Stars(RectTransform& parent, const Placement& placement, int count) {
    RectTransform& row = parent.AddChild("Stars", placement);
    const float size = row.Size().y;
    // The size is captured by value, since the bar keeps this template and may call it after the
    // function has returned. The full star is added after the empty one, to cover it when shown.
    const auto star = [size](SceneObject& root) -> IconProgressElement& {
        RectTransform& rect = Root(root, "Star", At(0, 0, size, size));
        return root.AddComponent<IconProgressElement>({.disableBg = &Icon(rect, "star_empty", Placement::Fill()),
                                                       .activeBg = &Icon(rect, "star", Placement::Fill())});
    };
    // Stars of 100 stand 105 apart, middle to middle, which leaves a gap of 5.
    return row.Object().AddComponent<IconProgressBar>(
        {.elementTemplate = star, .elementCount = count, .elementOffset = 1.05f * size});
}

SimpleAlert& Alert(RectTransform& parent, const Placement& placement) {
    RectTransform& alert = parent.AddChild("Alert", placement);
    return alert.Object().AddComponent<SimpleAlert>(
        {.iconBG = &Icon(alert, "ui/disc", Placement::Fill(), Theme::RED),
         .statusIcon = &Icon(alert, "alert", Placement::Fill()).GetTransform()});
}

WidgetBonusItemContainer& BonusRows(RectTransform& parent, const Placement& placement) {
    // Only the template is given here, so the container starts without rows. Their size, 560 by
    // 64, comes from the template and not from this placement.
    return parent.AddChild("BonusRows", placement)
        .Object()
        .AddComponent<WidgetBonusItemContainer>({.itemTemplate = BonusRow});
}

Image& Rays(RectTransform& parent, const Placement& placement, Color color) {
    Image& rays = Icon(parent, "ui/rays", placement, color);
    rays.Object().AddComponent<RotateUIElement>({.rotateSpeed = -18});
    return rays;
}

} // namespace Kit

} // namespace fenceline
