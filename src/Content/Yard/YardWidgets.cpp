/*
 * Builds the yard's world widgets: the upgrade and purchase panels of zones and mines, their
 * locks, the machine's needs and progress, recipe entries and the counter's badge. Each template
 * lays out its elements under a root, then hands pointers to them to the component that drives
 * them. Zones and mines share AddPanels and AddLock and add their own details. AddYardWidgets
 * stores the templates in the factory's items, which call them when a widget is needed.
 */
#include "Content/Yard/YardWidgets.h"

#include "Content/UI/HudLayout.h"
#include "Content/UI/Kit.h"
#include "Content/Yard/YardAssets.h"
#include "Engine/UI/LayoutGroup.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ProductionMachineWidget.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/OpenResourceSourceWidget.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/ResourceSourceWidget.h"
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPointWidget.h"
#include "Runtime/Gameplay/Store/Tables/CraftTableWidget.h"
#include "Runtime/Gameplay/Store/Zones/BigProductZoneWidget.h"
#include "Runtime/Gameplay/Store/Zones/OpenProductZoneWidget.h"
#include "Runtime/Gameplay/Store/Zones/ResourceUIView.h"
#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"
#include "Runtime/Gameplay/UI/Util/UnderTopRow.h"

namespace fenceline {

namespace {

using namespace Kit;

constexpr float PANEL_WIDTH = 560;
constexpr float MARGIN = 16;
// Leaves 36 on either side of a row: 560 - 72 = 488.
constexpr float ROW_WIDTH = PANEL_WIDTH - 72;
constexpr float DETAILS_DEPTH = 208; ///< Of the row that a zone or a mine fills in its upgrade panel.
constexpr float ENTRY_SIZE = 84;
constexpr float NEEDS_SCALE = 0.68f; ///< Of the entries at a machine, against those in a panel.

/// A row of a panel, centred `depth` below its top edge.
Placement Row(float depth, float height, float x = 0, float width = ROW_WIDTH) {
    // Depth counts downwards while y counts upwards, hence the minus. Row(54, 72), the title,
    // covers 18 to 90 below the panel's top edge.
    return At(Anchor::TOP, x, -depth, width, height);
}

/// It grows out of its bottom edge. Its rectangle has a margin, which keeps it off the edge of the screen.
RectTransform& AddPanel(RectTransform& group, float height) {
    // The rectangle is 560 + 2 * 16 = 592 wide, and the visible face is inset by 16 at each side,
    // which brings it back to 560.
    RectTransform& panel = group.AddChild("Panel", Placement::At(Anchor::BOTTOM, {PANEL_WIDTH + 2 * MARGIN, height}));
    Panel(panel, Placement::Fill({MARGIN, 0, MARGIN, 0}));
    return panel;
}

Priced AddBuyButton(RectTransform& panel, bool repeats) {
    // Centred 90 above the bottom edge and 116 high, the button takes up 32 to 148 above it. The
    // panel heights below are chosen around that.
    return PriceButton(panel, "BuyButton", At(Anchor::BOTTOM, 0, 90, 400, 116), repeats);
}

/// A strip that lines up recipe entries.
Transform& AddRecipeRow(RectTransform& panel, const Placement& placement) {
    // The strip only arranges what is put in it; entries are added at run time. Three entries of
    // 84 with gaps of 6 take up 264.
    RectTransform& row = Backing(panel, placement, Face::INSET).GetRect();
    row.Object().SetName("Recipe");
    row.Object().AddComponent<LayoutGroup>({.axis = LayoutAxis::Horizontal, .spacing = 6});
    return row.GetTransform();
}

/// The two panels that zones and mines share. They are kept low, so that they seldom have to come down under the HUD.
/// A zone near the top of the screen has them come down over it, rather than over the coins and the wave: left where
/// they are, their top would sit under the HUD's top row, which takes the taps meant for the buttons there and hides
/// the title and the price.
UpgradeWidgetBase::Authored AddPanels(RectTransform& widget, float buyDetailsHeight) {
    // The widget's component is given this outer group, while UnderTopRow sits on the child that
    // holds both panels. The two can then be moved or scaled without overwriting each other.
    RectTransform& group = widget.AddChild("Panels", At(0, 116, 0, 0));
    RectTransform& lowered = group.AddChild("UnderTopRow", At(0, 0, 0, 0));
    lowered.Object().AddComponent<UnderTopRow>({.topClearance = HudLayout::TOP_ROW_DEPTH});

    // From the top: the title down to 90, the level bar from 98 to 146, the details from 156 to
    // 260, then the button from 272 to 388.
    RectTransform& upgrade = AddPanel(lowered, 420);
    const Priced levelUp = AddBuyButton(upgrade, true);
    // Both panels grow from the same bottom edge and overlap if both are active. The height leaves
    // a gap of 12 above the button: with no details it starts at 102, below the title's 90, and
    // with 108 it starts at 210, below a recipe that ends at 198.
    RectTransform& buy = AddPanel(lowered, 250 + buyDetailsHeight);
    const Priced open = AddBuyButton(buy, false);

    UIProgressBar& bar = ProgressBar(upgrade, Row(122, 48, -86, 316), Theme::GOLD);
    const TextStyle title = Style::TITLE.Sized(54);
    // The craft time isn't set here, as zones and mines place it differently. Each caller adds it
    // before passing the result on.
    return {.bigWindowsRoot = &group,
            .upgradeContainer = &upgrade,
            .buyUpgradeButton = &levelUp.button,
            .level = &bar.Object().GetInChildren<Text>(),
            .upgradeTitle = &Label(upgrade, "", Row(54, 72), title),
            .upgradeCost = &levelUp.price,
            .progressBar = &bar,
            .starsProgressBar = &Stars(upgrade, Row(120, 52, 164, 164)),
            .buyZoneContainer = &buy,
            .buyZoneButton = &open.button,
            .buyZoneCost = &open.price,
            .buyTitle = &Label(buy, "", Row(54, 72), title)};
}

BigProductZoneWidget& ZonePanelsTemplate(SceneObject& root) {
    UpgradeWidgetBase::Authored panels = AddPanels(Root(root, "ZonePanels", {}), 108);
    RectTransform& upgrade = *panels.upgradeContainer;
    // This label sits 25 below the middle of the details row and the damage 25 above it, so the
    // two lines of 48 fit into the row's 104. Both keep to the right of the recipe, which ends at
    // x 52, while they start at 76.
    panels.craftTime = &Label(upgrade, "", Row(DETAILS_DEPTH + 25, 48, 160, 168), Style::PLAIN.Left());
    return root.AddComponent<BigProductZoneWidget>(
        {.panels = panels,
         .upgradeResourceViewContainer = &AddRecipeRow(upgrade, Row(DETAILS_DEPTH, 104, -96, 296)),
         .buyResourceViewContainer = &AddRecipeRow(*panels.buyZoneContainer, Row(146, 104, 0, 400)),
         .resourceConfig = &ResourceInfo(),
         .weaponDamageValue = &Label(upgrade, "", Row(DETAILS_DEPTH - 25, 48, 160, 168), Style::PLAIN.Left()),
         .bonusContainer = &BonusRows(upgrade, At(Anchor::TOP, 0, 40, 560, 64))});
}

ResourceSourceWidget& MinePanelsTemplate(SceneObject& root) {
    // No extra height, because a mine's purchase panel has only a title and a button.
    UpgradeWidgetBase::Authored panels = AddPanels(Root(root, "MinePanels", {}), 0);
    RectTransform& strip = Backing(*panels.upgradeContainer, Row(DETAILS_DEPTH, 104), Face::INSET).GetRect();
    panels.craftTime = &Label(strip, "", At(110, 0, 240, 60), Style::PLAIN.Sized(48).Left());
    return root.AddComponent<ResourceSourceWidget>(
        {.panels = panels, .itemIcon = &Icon(strip, "", At(-100, 0, 104, 92))});
}

ZoneLockWidget::Authored AddLock(RectTransform& widget) {
    RectTransform& button = widget.AddChild("LockButton", At(0, 0, 140, 140));
    Image& icon = Icon(button, "", OnButton(2));
    // The lock is meant to overhang the corner, by 24 to the right and 14 at the bottom.
    Icon(button, "lock", At(Anchor::BOTTOM_RIGHT, -10, 20, 68, 68));
    return {.closeIcon = &icon,
            .closeIconButton = &button.Object().AddComponent<UIButton>(ButtonFace(button, Face::BLUE))};
}

// Refers to objects that the widget owns. Taking the address of a bound member therefore gives the
// scene's object, which outlives this pair.
struct ProductBadge {
    SceneObject& disc;
    Image& icon;
};

ProductBadge AddProductBadge(RectTransform& widget, float y) {
    RectTransform& disc = Icon(widget, "ui/disc", At(0, y, 72, 72), Theme::INK).GetRect();
    // Insets of 5 and 8 in a disc of 72 leave a dark rim of 5 around a cream disc of 62, with an
    // icon of 56 in it.
    Icon(disc, "ui/disc", Placement::Fill(Edges::All(5)), Theme::CREAM);
    return {disc.Object(), Icon(disc, "", Placement::Fill(Edges::All(8)))};
}

OpenProductZoneWidget& ZoneLockTemplate(SceneObject& root) {
    RectTransform& widget = Root(root, "ZoneLock", {});
    // Centred 58 below the middle, the badge straddles the lower edge of the lock button, which is
    // at 70.
    const auto [disc, icon] = AddProductBadge(widget, -58);
    return root.AddComponent<OpenProductZoneWidget>({.lock = AddLock(widget), .openBadge = &disc, .openIcon = &icon});
}

OpenResourceSourceWidget& MineLockTemplate(SceneObject& root) {
    // A mine's widget takes the lock as it is; a zone's wraps it together with the badge.
    return root.AddComponent<OpenResourceSourceWidget>(AddLock(Root(root, "MineLock", {})));
}

ProductionMachineWidget& MachineWidgetTemplate(SceneObject& root) {
    RectTransform& widget = Root(root, "MachineWidget", {});
    RectTransform& needs = widget.AddChild("Needs", At(0, 0, 0, 0));
    RectTransform& bubble = Backing(needs, At(0, 0, 112, 104), Face::CARD).GetRect();
    // The scale is on the bubble alone, so the Needs object around it stays at 1. An entry of 84
    // comes out about 57 wide.
    bubble.GetTransform().SetLocalScale(NEEDS_SCALE);
    bubble.Object().AddComponent<LayoutGroup>({.axis = LayoutAxis::Horizontal, .padding = {14, 0, 14, 8}});
    // The width follows the entries: one of 84 with 14 of padding on each side gives the initial
    // 112, and each further entry widens the bubble.
    bubble.Object().AddComponent<ContentSizeFitter>({.fitsWidth = true});
    // Hidden at first, so a new machine shows no needs until its widget turns them on.
    needs.Object().SetActive(false);

    UIRadialProgressBar& work = RadialBar(widget, At(0, 0, 80, 80));
    return root.AddComponent<ProductionMachineWidget>({.resourceContentRoot = &needs.GetTransform(),
                                                       .resourceContent = &bubble.GetTransform(),
                                                       .amountProductValue = &work.Object().GetInChildren<Text>(),
                                                       .workProgressBar = &work,
                                                       .resourceConfig = &ResourceInfo()});
}

ResourceUIView& RecipeEntryTemplate(SceneObject& root) {
    RectTransform& entry = Root(root, "RecipeEntry", At(0, 0, ENTRY_SIZE, ENTRY_SIZE));
    return root.AddComponent<ResourceUIView>(
        {.icon = &Icon(entry, "", Placement::Fill()),
         .blockResourceIcon = &Icon(entry, "clock", At(Anchor::BOTTOM_RIGHT, -14, 16, 38, 38)),
         .counter = &Label(entry, "", At(Anchor::BOTTOM_RIGHT, -12, 16, 48, 48), Style::BOLD.Sized(38))});
}

ProductDispensingPointWidget& CounterIconTemplate(SceneObject& root) {
    // On the awning, above the customer's head.
    const auto [disc, icon] = AddProductBadge(Root(root, "CounterIcon", {}), 94);
    return root.AddComponent<ProductDispensingPointWidget>(
        {.badge = &disc, .productIcon = &icon, .productConfig = &ProductInfo()});
}

CraftTableWidget& TableWidgetTemplate(SceneObject& root) {
    Root(root, "TableWidget", {});
    return root.AddComponent<CraftTableWidget>();
}

} // namespace

// Assigns rather than appends, so calling it again changes nothing, and a template set earlier in
// one of these slots is replaced. The configs are fetched only when a template runs, not here.
void AddYardWidgets(UIFactoryItems& items) {
    items.Widget.BigProductZoneWidgetTemplate = ZonePanelsTemplate;
    items.Widget.OpenProductZoneWidgetTemplate = ZoneLockTemplate;
    items.Widget.MineWidgetTemplate = MinePanelsTemplate;
    items.Widget.OpenMineWidgetTemplate = MineLockTemplate;
    items.Widget.ProductionMachineWidgetTemplate = MachineWidgetTemplate;
    items.Widget.CraftTableWidgetTemplate = TableWidgetTemplate;
    items.Widget.ProductDispensingPointWidgetTemplate = CounterIconTemplate;
    items.ResourceUIViewTemplate = RecipeEntryTemplate;
}

} // namespace fenceline
