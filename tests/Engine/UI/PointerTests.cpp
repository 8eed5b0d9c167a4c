/*
 * Plays touches on the screen and checks which element hears them, through covers, masks, nested
 * canvases, scrolling lists and dropdowns. In nearly the whole file one Listener panel lies at the
 * bottom of the scene; a test puts something over it, taps the middle, and reads what the listener
 * heard. "duc" means that the tap came through as a full click, and an empty string that something
 * else stopped it.
 */
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InverseMask.h"
#include "Engine/UI/PointerDispatcher.h"
#include "Engine/UI/ScrollList.h"
#include "Engine/UI/Text.h"
#include "InterfaceTest.h"

namespace fenceline {
namespace {

/// Notes each press as `d` (down), `u` (up) and `c` (click).
class Listener final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    // Empties the record as it hands it over, so each check sees only what came since the last
    // one.
    std::string Take() { return std::exchange(_heard, {}); }

    bool hidesOnPress = false;

private:
    void OnPointerDown(const PointerEvent&) override {
        _heard += 'd';
        // Switches the element off from within its own press, while the touch is still being
        // handled.
        Object().SetActive(!hidesOnPress);
    }
    void OnPointerUp(const PointerEvent&) override { _heard += 'u'; }
    void OnPointerClick(const PointerEvent&) override { _heard += 'c'; }

    std::string _heard;
};

class PointerTest : public InterfaceTest {
protected:
    const Rect box{{100, 100}, {500, 500}};
    const Vector2 inside{300, 300};
    Listener& listener = AddPanel(screen, box).AddComponent<Listener>();
};

TEST_F(PointerTest, APressBubblesUpAndAlwaysEnds) {
    // The child's box counts from the listener's corner, so on the screen it spans 250 to 350 and
    // covers the tapped point. It has no handlers of its own, and the press, the lift and the
    // click all go on to the listener.
    AddPanel(RectTransform::Of(listener.Object()), {{150, 150}, {250, 250}});
    Tap(inside);
    EXPECT_EQ(listener.Take(), "duc");

    // The lift comes outside the listener, which still hears the end of the press but no click.
    Swipe(inside, {900, 900});
    EXPECT_EQ(listener.Take(), "du");

    touchscreen.Press(0, inside);
    // No frame passes between the press and its cancelling, yet both must be reported, and without
    // a click.
    touchscreen.Cancel(0);
    Step(3);
    EXPECT_EQ(listener.Take(), "du");

    Swipe({900, 900}, inside);
    EXPECT_EQ(listener.Take(), "");
}

TEST_F(PointerTest, APressThatHidesItsTargetDoesNotFallThroughToTheWorld) {
    listener.hidesOnPress = true;
    touchscreen.Press(0, inside);
    touchscreen.Press(1, {900, 900});
    Step();
    // The listener is gone by now, so a fresh look at the point finds nothing. The dispatcher must
    // answer from what the finger met when it came down, or the same touch would also act on the
    // world.
    EXPECT_FALSE(Canvas::IsOverInterface(inside));
    EXPECT_TRUE(PointerDispatcher::Get().BeganOnInterface(0));
    EXPECT_FALSE(PointerDispatcher::Get().BeganOnInterface(1));

    touchscreen.Release(0, inside);
    Step();
    // The hidden listener still gets its lift, so a press can't stay open, but there is no click.
    EXPECT_EQ(listener.Take(), "du");
}

TEST_F(PointerTest, WhatCoversAnElementDecidesWhetherItIsReached) {
    // Each case covers the listener with a panel of the same size on a higher canvas, changes that
    // panel, and says whether a tap then reaches the listener. The panel scales about its bottom
    // left corner: at 0.4 it spans 100 to 260 and no longer covers the tap at 300.
    const struct {
        const char* cover;
        std::function<void(SceneObject&)> prepare;
        bool letsThrough;
    } cases[] = {
        {"transparent", [](SceneObject& o) { o.AddComponent<CanvasGroup>({.alpha = 0}); }, false},
        {"not interactable", [](SceneObject& o) { o.AddComponent<CanvasGroup>({.isInteractable = false}); }, false},
        {"not blocking", [](SceneObject& o) { o.AddComponent<CanvasGroup>({.blocksRaycasts = false}); }, true},
        {"scaled to nothing", [](SceneObject& o) { o.GetTransform().SetLocalScale(0); }, true},
        {"scaled aside", [](SceneObject& o) { o.GetTransform().SetLocalScale(0.4f); }, true},
        {"on a disabled canvas", [](SceneObject& o) { o.FindInParents<Canvas>()->SetEnabled(false); }, true},
    };
    for (const auto& [cover, prepare, letsThrough] : cases) {
        RectTransform& above = AddCanvas({.sortOrder = 1});
        prepare(AddPanel(above, box));
        Tap(inside);
        EXPECT_EQ(listener.Take(), letsThrough ? "duc" : "") << cover;
        // The cover must be gone before the next case, or it would go on stopping taps.
        above.Object().Destroy();
        Step();
    }

    AddPanel(AddCanvas({.sortOrder = -1}), box);
    Tap(inside);
    EXPECT_EQ(listener.Take(), "duc");
}

/// Makes the element clip its children to `box`.
void ClipTo(RectTransform& rect, const Rect& box) {
    rect.Place(Placement::At(Anchor::BOTTOM_LEFT, box.Size(), box.min));
    rect.SetClipsChildren(true);
}

/// Makes the element an inverse mask whose target cut-out is `hole`.
void CutOutOf(RectTransform& rect, const Rect& hole) {
    auto& mask = rect.Object().AddComponent<InverseMask>();
    RectTransform& cutOut = rect.AddChild("Hole", Placement::At(Anchor::BOTTOM_LEFT, hole.Size(), hole.min));
    // Only the target lets touches through; a cut-out that isn't the target merely shows what is
    // behind.
    mask.SetTarget(&cutOut.Object().AddComponent<CutOut>({}));
}

// A canvas held in another's tree is reached in its own place among the canvases, and only where the elements above
// it would let a touch reach a child of theirs.
TEST_F(PointerTest, ACanvasWithinAnotherIsReachedInItsOwnOrderAndThroughItsParents) {
    const struct {
        const char* setting;
        int sortOrder;
        std::function<void(RectTransform& holder, RectTransform& between)> prepare;
        bool letsThrough;
    } cases[] = {
        {"above the listener", 1, [](RectTransform&, RectTransform&) {}, false},
        {"below the listener", -1, [](RectTransform&, RectTransform&) {}, true},
        {"under a group that lets touches through", 1,
         [](RectTransform& o, RectTransform&) { o.Object().AddComponent<CanvasGroup>({.blocksRaycasts = false}); },
         true},
        {"under a group that isn't interactable", 1,
         [](RectTransform& o, RectTransform&) { o.Object().AddComponent<CanvasGroup>({.isInteractable = false}); },
         false},
        {"in a disabled canvas", 1,
         [](RectTransform& o, RectTransform&) { o.Object().GetComponent<Canvas>().SetEnabled(false); }, true},
        {"inside what clips it", 1, [](RectTransform&, RectTransform& o) { ClipTo(o, {{200, 200}, {400, 400}}); },
         false},
        {"outside what clips it", 1, [](RectTransform&, RectTransform& o) { ClipTo(o, {{600, 600}, {900, 900}}); },
         true},
        {"inside a mask's target", 1, [](RectTransform&, RectTransform& o) { CutOutOf(o, {{200, 200}, {400, 400}}); },
         true},
        {"outside a mask's target", 1, [](RectTransform&, RectTransform& o) { CutOutOf(o, {{600, 600}, {900, 900}}); },
         false},
        {"under an element scaled to nothing", 1,
         [](RectTransform&, RectTransform& o) { o.GetTransform().SetLocalScale(0); }, true},
    };
    for (const auto& [setting, sortOrder, prepare, letsThrough] : cases) {
        // The holder is drawn and reached below the listener, so only what it holds can cover the listener.
        RectTransform& holder = AddCanvas({.sortOrder = -2});
        RectTransform& between = holder.AddChild("Between");
        RectTransform& inner = between.AddChild("Inner");
        // The canvas's own number places it, not the holder's -2: with 1 it covers the listener,
        // and with -1 it lies below.
        inner.Object().AddComponent<Canvas>({.sortOrder = sortOrder});
        // Runs once the tree stands, so that a case can change the holder's canvas or put a group,
        // a clip or a mask between the two canvases.
        prepare(holder, between);
        AddPanel(inner, box);
        Tap(inside);
        EXPECT_EQ(listener.Take(), letsThrough ? "duc" : "") << setting;
        holder.Object().Destroy();
        Step();
    }
}

// A label in the world that is drawn among the overlays neither takes touches nor stops them.
TEST_F(PointerTest, ACanvasInTheWorldAmongTheOverlaysLetsTouchesThrough) {
    RectTransform& sign = AddCanvas({.space = CanvasSpace::World, .sortOrder = 1, .isAmongOverlays = true});
    AddPanel(sign, box);
    // The sign is the topmost canvas, so it isn't its place in the order that lets the tap
    // through.
    EXPECT_EQ(Canvas::All().back(), &sign.Object().GetComponent<Canvas>());
    Tap(inside);
    EXPECT_EQ(listener.Take(), "duc");
}

TEST_F(PointerTest, ATapPassesOnlyInsideTheTargetCutOut) {
    SceneObject& overlay = AddPanel(screen, {{0, 0}, {1080, 1920}});
    auto& mask = overlay.AddComponent<InverseMask>();
    // A second full-screen panel, held by the mask, has to open at the hole just as the mask's own
    // image does.
    AddPanel(mask.GetRect(), {{0, 0}, {1080, 1920}});
    AddBox(mask.GetRect(), {{100, 100}, {140, 140}}).Object().AddComponent<CutOut>({});
    SceneObject& circle = AddBox(mask.GetRect(), {{150, 150}, {450, 450}}).Object();
    mask.SetTarget(&circle.AddComponent<CutOut>({.cornerRadius = CutOut::ROUND}));

    // The target is a circle of radius 150 around (300, 300). A point 145 to the right passes and
    // one 155 away doesn't. (440, 440) is in the circle's box but about 198 from its centre, and
    // (120, 120) lies in the cut-out that isn't the target.
    const std::pair<Vector2, bool> cases[] = {
        {{300, 300}, true}, {{445, 300}, true}, {{455, 300}, false}, {{440, 440}, false}, {{120, 120}, false}};
    for (const auto& [point, passes] : cases) {
        Tap(point);
        EXPECT_EQ(listener.Take(), passes ? "duc" : "") << point.x << ", " << point.y;
    }

    // The position is that of the bottom left corner, so the circle's centre moves to (750, 750).
    // With the target switched off, the mask has no opening left there.
    circle.GetTransform().SetPosition({600, 600, 0});
    EXPECT_FALSE(Canvas::IsOverInterface({750, 750}));
    circle.SetActive(false);
    EXPECT_TRUE(Canvas::IsOverInterface({750, 750}));
}

TEST_F(PointerTest, AListScrollsGlidesAndSpringsBack) {
    RectTransform& viewport = AddBox(screen, {{600, 1000}, {1000, 1500}});
    RectTransform& content = viewport.AddChild("Content", Placement::Band(1, 3000));
    auto& row = AddPanel(content, {{0, 0}, {400, 3000}}).AddComponent<Listener>();
    auto& list = viewport.Object().AddComponent<ScrollList>({.content = &content});
    // With the game's time stopped, the glide and the spring below must run on time that isn't
    // scaled.
    Time::SetScale(0);

    // The row reaches far below the viewport, whose lower edge is at y 1000, so only the clipping
    // keeps this tap from it.
    Tap({800, 900});
    EXPECT_EQ(row.Take(), "") << "clipped";

    Swipe({800, 1100}, {800, 1400});
    EXPECT_EQ(row.Take(), "du") << "a drag is no click";
    const float released = list.Offset();
    EXPECT_NEAR(released, 300, 40);
    Play(4);
    EXPECT_GT(list.Offset(), released + 200);

    list.ScrollTo(0);
    Swipe({800, 1400}, {800, 1100});
    // A drag past the start pulls the list below zero, and it must come back to exactly 0 once let
    // go.
    EXPECT_LT(list.Offset(), 0);
    Play(1);
    EXPECT_EQ(list.Offset(), 0);

    list.ScrollTo(9999);
    content.SetSize({400, 800});
    Play(1);
    // The content is now 800 high in a viewport of 500, so the furthest offset is 800 - 500 = 300.
    EXPECT_EQ(list.Offset(), 300) << "rows have gone";
}

TEST_F(PointerTest, ADropdownUnfoldsOverEverythingAndReportsTheChoice) {
    SceneObject& face = AddPanel(screen, {{100, 500}, {500, 600}});
    Text& caption = RectTransform::Of(face).AddChild("Caption").Object().AddComponent<Text>({});
    auto& dropdown = face.AddComponent<Dropdown>({.caption = &caption});
    dropdown.SetOptions({"a", "b", "c"});
    std::vector<int> choices;
    dropdown.ValueChangedEvent.Subscribe(&face, [&](int index) { choices.push_back(index); });

    Tap({300, 550});
    // The unfolded list lies over the listener's box, and this point is in its second row.
    Tap({300, 350});
    EXPECT_EQ(caption.GetText(), "b");

    Tap({300, 550});
    Tap({300, 150});
    EXPECT_EQ(listener.Take(), "") << "a tap beside the list only folds it";
    // Index 1 is reported once: folding the list without a choice raises no event.
    EXPECT_THAT(choices, testing::ElementsAre(1));
    Tap(inside);
    EXPECT_EQ(listener.Take(), "duc");
}

} // namespace
} // namespace fenceline
