/*
 * Tries single interface elements on a bare canvas, with simulated touches and played time. The
 * fixture owns the canvas and one press counter, which the buttons under test raise through their
 * events. A touch or a change of layout takes effect when a frame is stepped, so the checks come
 * after a step or a stretch of play. Animated elements are sampled at chosen moments, some partway
 * and some at the end. The last tests change the safe area or the window and compare the resulting
 * rectangles.
 */
#include "Content/UI/Kit.h"
#include "Engine/Input/Touchscreen.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Data/Configs/UIElementConfig.h"
#include "Runtime/Gameplay/UI/Elements/IconProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/SimpleAlert.h"
#include "Runtime/Gameplay/UI/Elements/TabUIButton.h"
#include "Runtime/Gameplay/UI/Elements/UIFastAndSlowProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/WidgetBonusItem.h"
#include "Runtime/Gameplay/UI/Elements/WidgetBonusItemContainer.h"
#include "Runtime/Gameplay/UI/Util/HudScaler.h"
#include "Runtime/Gameplay/UI/Util/SafeAreaTopResizer.h"
#include "Runtime/Gameplay/UI/Util/UnderTopRow.h"
#include "Support/EngineTest.h"
#include "Support/LogCapture.h"

namespace fenceline {

namespace {

using testing::ElementsAre;
using namespace Kit;

// Being an Owner lets a test pass itself to Subscribe. The canvas object is made by its member
// initializer, so it exists when the constructor adds the component to it.
class ElementTest : public EngineTest, public Owner {
protected:
    ElementTest() { canvas.Object().AddComponent<Canvas>(); }

    /// Repeats after a second, twice a second, and counts into `presses`.
    UIButton& AddButton(bool repeats) {
        RectTransform& rect = canvas.AddChild("Button", At(0, 0, 200, 200));
        ButtonFace(rect, Face::GREEN);
        // Buttons made in a loop share one spot, and the newest takes the touch. The button is
        // given the address of `config`, which therefore has to outlive it.
        auto& button = rect.Object().AddComponent<UIButton>({.config = &config, .isUseAutoClick = repeats});
        button.PressButtonEvent.Subscribe(this, [this] { ++presses; });
        return button;
    }

    // Leaves finger 0 down, so a Lift has to follow before the next press. The step lets the
    // interface see the touch.
    void PressOn(const Component& target) {
        Touchscreen::Get().Press(0, target.GetTransform().Position());
        Step();
    }

    void Lift() {
        Touchscreen::Get().Release(0, {});
        Step();
    }

    // Press and release fall in separate frames, so the button sees both.
    void Tap(const Component& target) {
        PressOn(target);
        Lift();
    }

    RectTransform& canvas = RectTransform::Of(SceneObject::Create("Canvas"));
    UIElementConfig config;
    int presses = 0;
};

TEST_F(ElementTest, AHeldButtonFiresAtOnceAndRepeatsOnlyIfItIsMeantTo) {
    // The repeating button fires at 0 seconds and then at 1, 1.5 and 2, which makes four within
    // 2.2 seconds. The two seconds after the lift must add nothing.
    for (const auto [repeats, expected] : {std::pair{false, 1}, std::pair{true, 4}}) {
        presses = 0;
        PressOn(AddButton(repeats));
        EXPECT_EQ(presses, 1);
        Play(2.2f);
        Lift();
        Play(2);
        EXPECT_EQ(presses, expected);
    }
}

TEST_F(ElementTest, AHeldButtonIsReleasedWhenItGoesAway) {
    const std::function<void(UIButton&)> ways[] = {
        &UIButton::Hide,
        &UIButton::HideImmediately,
        [this](UIButton&) {
            // Off and on again with no frame between: the button is back, yet the old press must
            // not go on repeating.
            canvas.Object().SetActive(false);
            canvas.Object().SetActive(true);
        },
    };
    for (const auto& takeAway : ways) {
        presses = 0;
        UIButton& button = AddButton(true);
        PressOn(button);
        takeAway(button);
        // A press still held would have repeated from the first second on, so a count of one shows
        // that it was dropped.
        Play(3);
        EXPECT_EQ(presses, 1);
        Lift();
    }
}

TEST_F(ElementTest, AButtonTakesPressesOnlyOnceItIsFullyShown) {
    UIButton& button = AddButton(false);
    button.HideImmediately();
    button.Show();
    // Tapped while the button is still appearing. The later tap finds it hidden, and neither may
    // count.
    Tap(button);
    button.Hide();
    Play(0.3f);
    Tap(button);
    EXPECT_EQ(presses, 0);

    button.Show();
    Play(0.3f);
    Tap(button);
    EXPECT_EQ(presses, 1);

    // This one does stop presses, unlike SetInteractable in the next test, which only greys the
    // button.
    button.SetRealInteractable(false);
    Tap(button);
    EXPECT_EQ(presses, 1);
}

TEST_F(ElementTest, AGreyedPriceButtonStillFiresAndSoDoesItsDuplicate) {
    // Made first, because the other button takes its address. Only that other button is listened
    // to, so the second press counted below was passed on from the duplicate.
    UIButton& duplicate = PriceButton(canvas, "Duplicate", At(0, 300, 300, 120)).button;
    UIButton& button = PriceButton(canvas, "Buy", At(0, 0, 300, 120), false, &duplicate).button;
    button.PressButtonEvent.Subscribe(this, [this] { ++presses; });

    button.SetInteractable(false);
    Tap(button);
    Tap(duplicate);

    EXPECT_EQ(presses, 2);
    EXPECT_EQ(duplicate.Object().GetComponent<Image>().GetSprite(), Art(Face::GRAY));
}

TEST_F(ElementTest, ATabIsSelectedByOnePress) {
    RectTransform& rect = canvas.AddChild("Tab", At(0, 0, 200, 200));
    // Each call makes a new look, so the active and the disabled state have an object each.
    const auto addLook = [&] {
        RectTransform& look = rect.AddChild("Look");
        return &look.Object().AddComponent<HudButton>(HudButtonFace(look, Face::BLUE));
    };
    auto& tab = rect.Object().AddComponent<TabUIButton>({.activeTabButton = addLook(), .disableTabButton = addLook()});
    tab.OnPressEvent.Subscribe(this, [this] { ++presses; });

    Tap(tab);
    Tap(tab);
    EXPECT_EQ(presses, 1);
    // Makes the tab selectable again without raising the event itself: the count reaches two only
    // with the tap after it.
    tab.DisableMode();
    Tap(tab);
    EXPECT_EQ(presses, 2);
}

TEST_F(ElementTest, BarsAnimateOneWayAndJumpTheOther) {
    UIProgressBar& bar = ProgressBar(canvas, At(0, 0, 400, 40));
    // Values outside 0 to 1 are clamped: -0.2 gives 0 at once, and 1.5 climbs to 1. A tenth of a
    // second in, the fill is somewhere between 0.4 and 0.8, and by 0.3 seconds it is exactly full.
    bar.SetProgress(-0.2f);
    EXPECT_EQ(bar.FillProgress(), 0);
    bar.SetProgress(1.5f);
    Play(0.1f);
    EXPECT_THAT(bar.FillProgress(), testing::FloatNear(0.6f, 0.2f));
    Play(0.2f);
    EXPECT_EQ(bar.FillProgress(), 1);

    UIRadialProgressBar& ring = RadialBar(canvas, At(0, 0, 100, 100));
    // The ring works the other way round: it jumps up to 0.8, and the fall to 0.2 takes time, so
    // the old value is still there right after the call.
    ring.SetProgressSmooth(0.8f);
    ring.SetProgressSmooth(0.2f);
    EXPECT_EQ(ring.CurrentValue(), 0.8f);
    Play(0.15f);
    EXPECT_EQ(ring.CurrentValue(), 0.2f);
}

TEST_F(ElementTest, TheSlowHealthBarTrailsTheFastOne) {
    UIFastAndSlowProgressBar& health = HealthBar(canvas, At(0, 0, 400, 40));
    const auto bars = health.Object().FindAllInChildren<UIProgressBar>();
    // The order of the children decides which is which: the slow bar comes first and the fast one
    // second.
    const UIProgressBar& slow = *bars.at(0);
    const UIProgressBar& fast = *bars.at(1);

    health.SetProgress(0.8f, 0.5f);
    EXPECT_EQ(slow.FillProgress(), 0.8f);
    Play(0.15f);
    EXPECT_EQ(fast.FillProgress(), 0.5f);
    // When the fast bar has arrived, the slow one is less than two thirds of the way from 0.8 to
    // 0.5.
    EXPECT_GT(slow.FillProgress(), 0.6f);
    Play(0.6f);
    EXPECT_EQ(slow.FillProgress(), 0.5f);
}

TEST_F(ElementTest, StarsAreCentredAndLightOnlyWhenFullyEarned) {
    IconProgressBar& stars = Stars(canvas, At(0, 0, 300, 60));
    // Each of three stars stands for a third. 0.67 * 3 = 2.01 lights two, while 0.66 * 3 = 1.98
    // lights only one. A progress of 7 lights no more than there are.
    for (const auto [progress, lit] : {std::pair{1.0f, 3}, {0.67f, 2}, {0.66f, 1}, {0.0f, 0}, {7.0f, 3}}) {
        stars.SetProgress(progress);
        EXPECT_EQ(std::ranges::count_if(stars.Elements(), &IconProgressElement::IsLit), lit) << progress;
    }
    stars.ResizeElementsCount(5);
    Step();
    ASSERT_EQ(stars.Object().FindAllInChildren<IconProgressElement>().size(), 5u);
    // Of five stars the one at index 2 is the middle one, so it sits at the centre of the row.
    EXPECT_EQ(stars.Elements()[2]->GetTransform().LocalPosition().x, 0);
}

TEST_F(ElementTest, BonusRowsStackAndGo) {
    WidgetBonusItemContainer& rows = BonusRows(canvas, {});
    const auto heights = [&] {
        std::vector<float> result;
        for (const WidgetBonusItem* row : rows.Object().FindAllInChildren<WidgetBonusItem>())
            result.push_back(row->GetTransform().LocalPosition().y);
        return result;
    };
    rows.ShowItem("Damage", "+1");
    Play(1);
    rows.ShowItem("Speed", "+2");
    Play(0.3f);
    // The first row is 1.3 seconds old here and keeps its place, with the second 69 above it. Half
    // a second later the first has gone, and the second stays at 69 instead of moving down.
    EXPECT_THAT(heights(), ElementsAre(0, 69));
    Play(0.5f);
    EXPECT_THAT(heights(), ElementsAre(69));
    rows.OnClear();
    Step();
    EXPECT_THAT(heights(), ElementsAre());
}

TEST_F(ElementTest, AnAlertLoopsAndStartsAfreshWhenShownAgain) {
    SimpleAlert& alert = Alert(canvas, At(0, 0, 80, 80));
    const Image& ring = alert.Object().GetInChildren<Image>();
    // The three waits add up to 1.5 seconds, so the second round checks the ring at 2.3 and 2.8
    // seconds, the same points of the next cycle.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Play(0.8f);
        EXPECT_FALSE(ring.IsEnabled());
        Play(0.5f);
        EXPECT_TRUE(ring.IsEnabled());
        Play(0.2f);
    }
    alert.Object().SetActive(false);
    // If the hidden second counted, the check below would fall 1.8 seconds on, only 0.3 into a
    // cycle, instead of at 0.8.
    Play(1);
    alert.Object().SetActive(true);
    Play(0.8f);
    EXPECT_FALSE(ring.IsEnabled());
}

TEST_F(ElementTest, APanelKeepsBelowTheNotch) {
    Screen::Get().SetSafeAreaInsets({}, {0, 90});
    RectTransform& panel = canvas.AddChild("Panel");
    panel.Object().AddComponent<SafeAreaTopResizer>({});
    Step();
    EXPECT_EQ(panel.WorldRect(), (Rect{{0, 0}, Screen::Get().Size() - Vector2{0, 90}}));
}

// A panel switched on near the top brings its element down under the top row of the canvas that holds it. Under a
// canvas of its own, such as the one of what follows the world, it finds no top row, and says so.
TEST_F(ElementTest, APanelComesDownUnderTheTopRowOfItsCanvasOrSaysThatThereIsNone) {
    canvas.AddChild("TopRow").Object().AddComponent<SafeAreaTopResizer>({});
    RectTransform& field = canvas.AddChild("Field");
    field.Object().AddComponent<Canvas>();
    for (RectTransform* holder : {&canvas, &field}) {
        SCOPED_TRACE(holder->Object().Name());
        // From a point 800 over the middle, a panel 300 tall would reach 140 over the top of the screen.
        RectTransform& lowered = holder->AddChild("Lowered", At(0, 800, 0, 0)).AddChild("UnderTopRow", At(0, 0, 0, 0));
        lowered.Object().AddComponent<UnderTopRow>({.topClearance = 100});
        SceneObject& panel = lowered.AddChild("Panel", At(0, 0, 200, 300)).Object();
        // Switched off before the log is captured, so that the log holds only what switching it on
        // brings about.
        panel.SetActive(false);
        Step();
        const LogCapture log;
        panel.SetActive(true);
        Step();
        if (holder == &canvas) {
            // The 140 by which the panel would pass the top, and the clearance of 100 besides.
            EXPECT_EQ(lowered.AnchoredPosition().y, -240);
            EXPECT_THAT(log.messages, testing::IsEmpty());
        } else {
            EXPECT_EQ(lowered.AnchoredPosition().y, 0);
            EXPECT_THAT(log.messages, ElementsAre(testing::HasSubstr("UnderTopRow finds no top row")));
        }
    }
}

// A tablet's canvas is 1440 tall, and the HUD takes as much of it as of a phone's 1920. Its top row keeps below the
// notch on either.
TEST_F(ElementTest, AShortScreenDrawsTheHudSmallerWithItsCornersWhereTheyWere) {
    Screen::Get().SetSafeAreaInsets({}, {0, 90});
    const auto expectNear = [](const Rect& actual, const Rect& expected) {
        // Compares x and then y, with a small tolerance because the scaling is not exact in
        // floating point.
        for (const int i : {0, 1}) {
            EXPECT_NEAR(actual.min[i], expected.min[i], 0.01f);
            EXPECT_NEAR(actual.max[i], expected.max[i], 0.01f);
        }
    };
    for (const glm::ivec2& window : {glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        Screen::Get().Resize(window);
        const Vector2 screen = Screen::Get().Size();
        // The window's pixels are not the canvas's units, so the canvas is fitted to the new
        // screen size by hand for each window.
        canvas.Place(Placement::Centered(screen, screen / 2.0f));
        RectTransform& layer = canvas.AddChild("Layer");
        layer.Object().AddComponent<HudScaler>({.designHeight = 1920});
        RectTransform& row = layer.AddChild("TopRow");
        row.Object().AddComponent<SafeAreaTopResizer>({.rootCanvas = &layer.GetTransform()});
        const RectTransform& corner = row.AddChild("Corner", Placement::At(Anchor::TOP_RIGHT, {200, 200}, {-20, -20}));
        Step();

        SCOPED_TRACE(screen.y);
        const float scale = screen.y / 1920;
        const Vector2 top = screen - Vector2{0, 90};
        expectNear(layer.WorldRect(), {{0, 0}, screen});
        // The corner is 200 wide and 20 from the edges, so it spans 220 to 20 from the top right.
        // On the tablet the scale is 1440 / 1920 = 0.75, which makes 165 and 15, while the notch
        // keeps its full 90: the corner reaches from 1185 to 1335 in height.
        expectNear(corner.WorldRect(), {top - Vector2{220 * scale}, top - Vector2{20 * scale}});
        // Removed so that the next window is measured with its own layer alone.
        layer.Object().Destroy();
    }
}

} // namespace

} // namespace fenceline
