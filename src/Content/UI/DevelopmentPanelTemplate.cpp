/*
 * Builds a drawer for jumping to a location, with a list, a Go and a Close button, and an unseen
 * area that opens it. The parts are made first, then handed by pointer to the two components that
 * run them.
 */
#include "Content/UI/DevelopmentPanelTemplate.h"

#include "Content/UI/Kit.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Runtime/Services/Development/LevelDevPanel.h"
#include "Runtime/Services/Development/TapButton.h"

namespace fenceline {

using namespace Kit;

namespace {

Button& AddButton(RectTransform& drawer, const std::string& caption, float y, std::string_view face) {
    RectTransform& rect = Backing(drawer, At(0, y, 400, 120), face).GetRect();
    rect.Object().SetName(caption);
    Label(rect, caption, OnButton());
    return rect.Object().AddComponent<Button>();
}

Dropdown& AddLocationList(RectTransform& drawer) {
    RectTransform& box = Panel(drawer, At(0, 110, 400, 110), Face::CARD).GetRect();
    box.Object().SetName("Locations");
    return box.Object().AddComponent<Dropdown>({.caption = &Label(box, "", OnButton(), Style::PLAIN)});
}

} // namespace

DevelopmentPanel& AddDevelopmentPanel(RectTransform& canvas) {
    RectTransform& root = canvas.AddChild("DevelopmentPanel", At(Anchor::RIGHT, 0, 0, 0, 0));
    // The area's middle is 55 in from the edge, half its width of 110, so all of it lies on the
    // screen. It draws nothing, and takes touches only as a raycast target.
    Image& hidden = Wash(root.AddChild("OpenButton", At(-55, 0, 110, 110)), "Area", CLEAR);
    hidden.SetRaycastTarget(true);

    // The root has no size and lies on the screen's right edge, so a drawer hung by its left side
    // starts out of sight.
    RectTransform& drawer = Panel(root, Placement::At(Anchor::LEFT, {500, 620})).GetRect();
    Label(drawer, "Location", At(0, 225, 400, 80), Style::PLAIN.Sized(52));
    drawer.Object().AddComponent<LevelDevPanel>(
        {.nextLvlButton = &AddButton(drawer, "Go", -40, Face::GREEN), .lvlDropdown = &AddLocationList(drawer)});

    return root.Object().AddComponent<DevelopmentPanel>({.container = &drawer,
                                                         .openButton = &hidden.Object().AddComponent<TapButton>({}),
                                                         .closeButton = &AddButton(drawer, "Close", -190, Face::RED)});
}

} // namespace fenceline
