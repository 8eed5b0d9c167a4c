/*
 * Builds the upgrade panel, with three tabs over one scrolling list, and the template for a row of
 * that list. Each tab is paired with a menu type and a submenu, and the controller gets the three
 * together. The submenus all sit on the list's content object, and each has a column of its own
 * for its rows. Heights grow from the inside out: rows stretch their column, and the columns
 * stretch the content that scrolls.
 */
#include "Content/UI/TabbedUpgradePanel.h"

#include "Content/UI/Kit.h"
#include "Engine/Assets/Assets.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollList.h"
#include "Runtime/Data/Configs/UpgradeViewConfig.h"
#include "Runtime/Gameplay/UI/Elements/TabUIButton.h"
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/SubmenuUpgradeViewItem.h"
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/UpgradeSubmenus.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewController.h"

namespace fenceline {

using namespace Kit;

namespace {

// Tabs are 310 wide and placed 318 apart, so 8 remain between neighbours. A tab holds both of its
// looks at once, one over the other, and `TabUIButton` gets the parts of both.
TabUIButton& AddTab(RectTransform& panel, float x) {
    RectTransform& tab =
        panel.AddChild("Tab", At(Anchor::TOP, x, -14, 310, 168)); // 110 tall, as a short screen draws it
    RectTransform& selected = tab.AddChild("Selected");
    RectTransform& unselected = tab.AddChild("Unselected", Placement::Fill({20, 10, 20, 10}));
    TabUIButton::Authored parts{
        .activeTubTitle = &Label(selected, "", Placement::Fill({112, 4, 18, 16}), Style::TITLE.Sized(44)),
        .activeIcon = &Icon(selected, "", At(Anchor::LEFT, 64, 6, 92, 92)),
        .inactiveIcon = &Icon(unselected, "", OnButton(2)),
    };
    // The faces come after the title and icons, because `HudButtonFace` adds a badge and a timer
    // that have to lie over them.
    parts.activeTabButton = &selected.Object().AddComponent<HudButton>(HudButtonFace(selected, Face::ORANGE));
    parts.disableTabButton = &unselected.Object().AddComponent<HudButton>(HudButtonFace(unselected, Face::BLUE));
    return tab.Object().AddComponent<TabUIButton>(parts);
}

// Puts `gap` between the children and around them, and fits the column's height to the sum: three
// rows with a gap of 10 need their own heights plus 2 * 10 + 2 * 10 = 40.
void StackChildren(RectTransform& column, float gap) {
    column.Object().AddComponent<LayoutGroup>({.spacing = gap, .padding = Edges::All(gap), .alignment = Anchor::TOP});
    column.Object().AddComponent<ContentSizeFitter>({.fitsHeight = true});
}

/// The pages share one scrolling list, in which only the open one takes up room.
RectTransform& AddPageList(RectTransform& panel) {
    // The tabs hang 14 + 168 / 2 = 98 below the panel's top edge, so a margin of 116 keeps the
    // shelf 18 clear of them.
    RectTransform& shelf = Backing(panel, Placement::Fill({32, 116, 32, 44}), Face::INSET).GetRect();
    RectTransform& list = shelf.AddChild("List", Placement::Fill({0, 10, 0, 6}));
    RectTransform& pages = list.AddChild("Pages", Placement::Band(1, 0));
    StackChildren(pages, 0);
    list.Object().AddComponent<ScrollList>({.content = &pages});
    return pages;
}

template <class Submenu>
Submenu& AddPage(RectTransform& pages) {
    // Starts with no height and gets it from its rows. The width leaves 8 on either side of the
    // list, which is 1016 - 2 * 32 = 952 wide.
    RectTransform& rows = pages.AddChild("Rows", At(0, 0, 936, 0));
    StackChildren(rows, 10);
    // The component goes on `pages`, not on `rows`, so switching off a column to close its page
    // leaves the submenu's own object active.
    return pages.Object().AddComponent<Submenu>(rows.GetTransform());
}

} // namespace

UpgradeViewController& AddTabbedUpgradePanel(RectTransform& screen) {
    RectTransform& panel = Panel(screen, Placement::At(Anchor::BOTTOM, {1016, 780}, {0, 260})).GetRect();
    panel.Object().SetName("TabbedUpgradePanel");
    // Switched off before the rest is added, so the panel stays hidden until something activates
    // it. The controller sits on this same object.
    panel.Object().SetActive(false);
    RectTransform& pages = AddPageList(panel);

    using enum UpgradeMenuViewType;
    // Braces evaluate from left to right, so the pages join the list in the order written here.
    // The tabs are added after the shelf and are drawn over it.
    return panel.Object().AddComponent<UpgradeViewController>({
        .config = &Assets::Get<UpgradeViewConfig>("upgrade_panel"),
        .submenus = {{MINE, &AddTab(panel, -318), &AddPage<UpgradeMiningSubmenu>(pages)},
                     {PRODUCTION, &AddTab(panel, 0), &AddPage<UpgradeProductZoneSubmenu>(pages)},
                     {SHOOTING, &AddTab(panel, 318), &AddPage<UpgradeCharacterSubmenu>(pages)}},
    });
}

SubmenuUpgradeViewItem& SubmenuRowTemplate(SceneObject& root) {
    // The bindings are references into the row, so the addresses taken below point at the real
    // components, and `const` doesn't stop them from being changed.
    const auto [row, icon, buy] = OfferRow(root, "SubmenuRow");
    // The texts and the bar share a column that starts at 186 from the left edge: 306 - 240 / 2,
    // 336 - 300 / 2 and 413 - 454 / 2. The bar, only 30 tall, has no label of its own. Three stars
    // of 46 take 138 of their 150.
    return root.AddComponent<SubmenuUpgradeViewItem>({
        .icon = &icon,
        .level = &Label(row, "", At(Anchor::LEFT, 306, 0, 240, 44), Style::NOTE.Left()),
        .title = &Label(row, "", At(Anchor::LEFT, 336, 46, 300, 56), Style::PLAIN.Sized(46).Left()),
        .description = &Label(row, "", At(Anchor::LEFT, 540, 0, 200, 44), Style::NOTE.Right()),
        .price = &buy.price,
        .buyButton = &buy.button,
        .progressBar = &ProgressBar(row, At(Anchor::LEFT, 413, -44, 454, 30), Theme::GOLD),
        .starsProgressBar = &Stars(row, At(Anchor::LEFT, 570, 46, 150, 46)),
    });
}

} // namespace fenceline
