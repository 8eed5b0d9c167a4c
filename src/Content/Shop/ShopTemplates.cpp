/*
 * Builds the shop's widgets from the shared kit: the window, the row for an upgrade, the speed-up
 * button and a booster gauge. Each is laid out as images and labels first, and then gets one
 * controller component with pointers to the parts it works on. The row and the window are entered
 * in the catalogue as functions, to be run when one is wanted, while the speed-up button is built
 * straight into the panel it is given.
 */
#include "Content/Shop/ShopTemplates.h"

#include "Content/UI/HudLayout.h"
#include "Content/UI/Kit.h"
#include "Engine/Assets/Assets.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollList.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/Configs/UIElementConfig.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"
#include "Runtime/Services/Boosters/View/BoosterViewScale.h"
#include "Runtime/Services/Boosters/View/SpeedUpButton.h"

namespace fenceline {

using namespace Kit;

namespace {

UpgradeViewItem& RowTemplate(SceneObject& root) {
    const auto [row, icon, buy] = OfferRow(root, "ShopRow");
    // Title and description have the same side insets, 186 and 264, so they line up as one column
    // between the icon and the price.
    return root.AddComponent<UpgradeViewItem>({
        .icon = &icon,
        .title = &Label(row, "", Placement::Fill({186, 16, 264, 100}), Style::PLAIN.Sized(46).Left()),
        .description = &Label(row, "", Placement::Fill({186, 74, 264, 20}), Style::NOTE.Left().Top().Wrapped()),
        .price = &buy.price,
        .buyButton = &buy.button,
    });
}

// Hangs on the shelf and not on the scrolling rows, so it doesn't move with them and takes no
// place in their layout.
SceneObject& AddSoldOutMessage(RectTransform& shelf) {
    RectTransform& message = shelf.AddChild("SoldOut");
    Icon(message, "trophy", At(0, 120, 260, 260));
    Label(message, "All upgrades bought!", At(0, -90, 800, 100), Style::PLAIN.Sized(60).Colored(Theme::COCOA));
    return message.Object();
}

/// Within the panel's right edge, where the skills beside a tablet's narrower shop can't meet it.
UIButton& ShopCloseButton(RectTransform& panel) {
    // Keeps the kit's close button as it is and replaces just its placement.
    UIButton& button = CloseButton(panel);
    RectTransform::Of(button.Object()).Place(At(Anchor::TOP_RIGHT, -90, -30, 148, 148));
    return button;
}

/// It grows with the screen, between the coin counter and the bottom row, which both stay in sight.
UpgradeMenuViewController& WindowTemplate(SceneObject& root) {
    RectTransform& window = Root(root, "ShopWindow", Placement::Fill());
    root.AddComponent<CanvasGroup>();
    Image& background = Wash(window, "Background", Theme::DIM.WithAlpha(0.45f));

    const float BOTTOM = HudLayout::BOTTOM_ROW_HEIGHT;
    // The negative height is taken off the stretch between the anchors, and the shift by half of
    // it lifts the panel clear of the bottom row. If `BOTTOM` were 200 and the anchors 1800 apart,
    // the panel would be 1600 high with its centre at 1000, and so reach from 200 to 1800.
    RectTransform& panel =
        Panel(window, {{0.5f, 0}, {0.5f, HudLayout::WINDOW_TOP}, Anchor::CENTER, {0, BOTTOM / 2}, {1016, -BOTTOM}})
            .GetRect();
    RectTransform& shelf = Backing(panel, Placement::Fill({32, 96, 32, 44}), Face::INSET).GetRect();
    // The list is the fixed opening and the rows are the content that slides in it. The fitter
    // added to the rows below makes them as tall as their items, which sets how far there is to
    // scroll.
    RectTransform& list = shelf.AddChild("List", Placement::Fill({0, 10, 0, 6}));
    RectTransform& rows = list.AddChild("Rows", Placement::Band(1, 0));
    list.Object().AddComponent<ScrollList>({.content = &rows});
    Ribbon(panel, "SHOP", At(Anchor::TOP, 0, -8, 640, 170), Face::GOLD_RIBBON);

    return root.AddComponent<UpgradeMenuViewController>({
        .window = {.closeButton = &ShopCloseButton(panel), .container = &panel.GetTransform()},
        .content = &rows.GetTransform(),
        .bg = &background.GetRect(),
        .closePanelBG = &background.Object().AddComponent<Button>(),
        .competedMsg = &AddSoldOutMessage(shelf),
        .layoutGroup = &rows.Object().AddComponent<LayoutGroup>(
            {.spacing = 10, .padding = Edges::All(10), .alignment = Anchor::TOP}),
        .contentSizeFitter = &rows.Object().AddComponent<ContentSizeFitter>({.fitsHeight = true}),
    });
}

} // namespace

SpeedUpButton& AddSpeedUpButton(RectTransform& panels) {
    RectTransform& button = panels.AddChild("SpeedUpButton", HudLayout::SPEED_UP);
    // The dial is handed over as the controller's root. The rings and the lightning are its
    // children and follow its transform, while the tag and the title hang on the button and don't.
    RectTransform& dial = Icon(button, "ui/disc", At(0, 20, 100, 100), Theme::INK).GetRect();
    // Shared by the slate track and the green charge, so that one lies exactly over the other.
    const Placement ring = Placement::Fill(Edges::All(6));
    Icon(dial, "ui/ring", ring, Theme::SLATE);
    Image& charge =
        dial.AddChild("Charge", ring)
            .Object()
            .AddComponent<Image>({.sprite = Art("ui/ring"), .color = Theme::GREEN, .fill = ImageFill::Radial});
    Icon(dial, "lightning", At(0, 0, 66, 66));
    RectTransform& tag = Backing(button, At(Anchor::TOP_RIGHT, -34, -10, 112, 56), Face::TITLE_PLATE).GetRect();

    // These are settings and not yet a button, so the type and the config can still be changed
    // before `SpeedUpButton` receives them.
    UIButton::Authored face = ButtonFace(button, Face::PURPLE);
    face.type = UIButton::ButtonType::GREEN_TO_GRAY;
    face.config = &Assets::Get<UIElementConfig>("speed_up_button");
    return button.Object().AddComponent<SpeedUpButton>({
        .hudButton = {.button = face},
        .root = &dial.GetTransform(),
        .popupPoint = &button.AddChild("PopupPoint", At(Anchor::TOP_LEFT, -200, 56, 0, 0)).GetTransform(),
        .scale = &charge,
        .title = &Label(button, "", At(0, -46, 150, 44), Style::BOLD.Sized(32)),
        .durationBoostTime = &Label(tag, "", Placement::Fill({6, 0, 6, 2}), Style::BOLD.Sized(36)),
    });
}

BoosterViewScale& BoosterViewScaleTemplate(SceneObject& root) {
    RectTransform& gauge = Root(root, "BoosterViewScale", At(0, 0, 160, 160));
    // Count and ring are both children of the dial, which is handed over as the root, so whatever
    // is done to its transform takes them along.
    RectTransform& dial = Icon(gauge, "ui/disc", Placement::Fill(), Theme::INK).GetRect();
    Image& scale =
        dial.AddChild("Scale", Placement::Fill(Edges::All(6)))
            .Object()
            .AddComponent<Image>({.sprite = Art("ui/ring"), .color = Theme::GREEN, .fill = ImageFill::Radial});
    return root.AddComponent<BoosterViewScale>({.root = &dial.GetTransform(),
                                                .countText = &Label(dial, "", Placement::Fill(), Style::BOLD.Sized(60)),
                                                .scale = &scale});
}

void AddShopTemplates(FactoryConfig& catalogue) {
    catalogue.UIItems.UpgradeViewItemTemplate = RowTemplate;
    // Appended, since the list is shared with other windows. A second call on the same catalogue
    // would enter the shop twice.
    catalogue.UIItems.Windows.push_back(WindowItem::Of<UpgradeMenuViewController>(WindowTemplate));
}

} // namespace fenceline
