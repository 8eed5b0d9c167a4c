/*
 * Puts fingers on the screen of a running session and checks how touches are divided between
 * panning the view, tapping objects and selecting them. Tests turn a place in the world into a
 * screen point, touch it, and then ask where the same place appears: if it has moved on the
 * screen, the view has panned.
 */
#include "Engine/Physics/Collider.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/WorldInteract/DetectInteractProvider.h"
#include "Runtime/Gameplay/WorldInteract/SelectWorldItemProvider.h"
#include "Support/GameTest.h"

namespace fenceline {
namespace {

/// Open field, with nothing of the game's to tap.
const Vector3 SPOT{0, 0, 3};

struct TouchTest : GameTest {
    TouchTest() {
        KeepThePeace();
        // Without inertia the view stops where the finger leaves it, so positions can be compared
        // to within a pixel. A glide after release would spoil that.
        Configure([](MainConfig& config) { config.MapOverview.IsUseInertia = false; });
        StartAt(0);
        LookAt(VIEW);
    }

    /// Far enough into the yard to leave room for a pan toward the battlefield.
    static constexpr Vector3 VIEW{0, 0, -4};

    // The caller gets a reference to a component of the scene's own object. Calling this twice
    // puts two targets on the same spot, which the tap test uses.
    static DetectInteractProvider& PlaceTarget(Layer layer) {
        SceneObject& target = SceneObject::Create("target");
        target.SetLayer(layer);
        target.GetTransform().SetPosition(SPOT);
        target.AddComponent<BoxCollider>({});
        return target.AddComponent<DetectInteractProvider>();
    }

    Owner listener;
};

TEST_F(TouchTest, ADragKeepsTheGroundUnderTheFingerWithinTheMapsLimits) {
    const Vector2 to = ScreenPointOf(SPOT) + Vector2{-30, -200};
    Drag(ScreenPointOf(SPOT), to);
    Step(3);
    EXPECT_THAT(ScreenPointOf(SPOT), IsNear(to, 1));

    // Five long swipes run the view into its limit, so the sixth must leave the spot where it was.
    for (int i = 0; i < 5; ++i)
        Drag({400, 1200}, {1000, 1200});
    const Vector2 atLimit = ScreenPointOf(SPOT);
    Drag({400, 1200}, {1000, 1200});
    EXPECT_THAT(ScreenPointOf(SPOT), IsNear(atLimit, 1));
}

TEST_F(TouchTest, ATapCallsEverythingUnderItAndDoesNotPan) {
    int calls = 0;
    for (int i = 0; i < 2; ++i)
        PlaceTarget(Layer::Interactable).OnInteractEvent.Subscribe(&listener, [&] { ++calls; });
    const Vector2 point = ScreenPointOf(SPOT);
    Drag(point, point + Vector2{0, 300});
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(ScreenPointOf(SPOT), IsNear(point, 0.1f));

    // The first finger rests 200 pixels from the targets while the second taps on them. The later
    // tap comes with the focus gone. Neither may raise the count.
    session->finger.Begin({point + Vector2{0, 200}, point + Vector2{0, 200}, 0.5f});
    session->secondFinger.Tap(point);
    Play(1);
    session->SetFocus(false);
    Tap(point);
    EXPECT_EQ(calls, 2) << "neither a second finger nor a paused game taps";
}

TEST_F(TouchTest, ACancelledTouchOrALossOfFocusEndsTheDrag) {
    std::vector<TouchPhase> phases;
    Get<IInputService>().InputTouchEvent.Subscribe(&listener,
                                                   [&](const InputData& data) { phases.push_back(data.Phase); });
    PlaceTarget(Layer::Interactable);
    // In the first pass the focus stays and the 0.3 touch ends by being cancelled, within the 0.2
    // + 0.3 played. In the second the focus goes at 0.2, while the finger is still down.
    for (const bool losesFocus : {false, true}) {
        session->finger.Begin({{400, 1400}, {400, 1380}, 0.3f, true});
        Play(0.2f);
        session->SetFocus(!losesFocus);
        Play(0.3f);
        session->SetFocus(true);
        EXPECT_EQ(phases.back(), TouchPhase::Canceled);

        // A touch on something tappable starts no drag of its own, so only a leftover one could pan.
        const Vector2 point = ScreenPointOf(SPOT);
        Drag(point, point + Vector2{0, -300});
        EXPECT_THAT(ScreenPointOf(SPOT), IsNear(point, 0.1f));
    }
}

TEST_F(TouchTest, ASelectionProviderTellsHitsFromMisses) {
    SelectWorldItemProvider<DetectInteractProvider> provider{Get<IInputService>()};
    std::vector<const DetectInteractProvider*> selected;
    provider.OnSelectItem.Subscribe(&listener, [&](DetectInteractProvider& item) { selected.push_back(&item); });
    // A miss is stored as null in the same list as the hits, so one comparison checks both the
    // kind and the order of the events.
    provider.OnNotSelectItem.Subscribe(&listener, [&] { selected.push_back(nullptr); });
    const DetectInteractProvider& target = PlaceTarget(Layer::Default);
    Tap(target);
    Tap(ScreenPointOf(SPOT + FORWARD * 3.0f));
    EXPECT_THAT(selected, testing::ElementsAre(&target, nullptr));
}

} // namespace

} // namespace fenceline
