/*
 * Feeds presses, moves and releases to the touchscreen between frames and checks what each `Step`
 * then shows, and checks how the screen maps window points to its canvas.
 */
#include "Engine/Input/Touchscreen.h"
#include "Engine/Platform/Screen.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

using TouchscreenTest = EngineTest;
using enum TouchPhase;

TEST_F(TouchscreenTest, TapsQuickerThanAFrameAreEachSeenWhole) {
    Touchscreen& screen = Touchscreen::Get();
    for (const int contact : {7, 8}) {
        screen.Press(contact, {10, 10});
        screen.Release(contact, {10, 10});
    }
    for (const TouchPhase expected : {Began, Ended, Began, Ended}) {
        Step();
        ASSERT_EQ(screen.Touches().size(), 1u);
        EXPECT_EQ(screen.Finger(0)->phase, expected);
    }
}

TEST_F(TouchscreenTest, ASecondFingerKeepsItsNumberUntilAllAreCancelled) {
    Touchscreen& screen = Touchscreen::Get();
    screen.Press(1, {});
    screen.Press(2, {});
    Step();
    screen.Release(1, {});
    screen.Move(2, {3, 4});
    // One frame shows finger 0 as ended and the next drops it, hence two steps.
    Step(2);
    EXPECT_EQ(screen.Finger(0), nullptr);
    EXPECT_EQ(screen.Finger(1)->position, Vector2(3, 4));
    screen.CancelAll();
    Step();
    EXPECT_EQ(screen.Finger(1)->phase, Canceled);
}

TEST_F(TouchscreenTest, AWideWindowGetsBarsBesideTheCanvas) {
    Screen& screen = Screen::Get();
    screen.Resize({1920, 1080});
    EXPECT_EQ(screen.Size(), Vector2(1080, 1440));
    // The canvas is scaled by 1080 / 1440 = 0.75 to 810 wide, leaving bars of (1920 - 810) / 2 =
    // 555. Window y runs down, canvas y up.
    EXPECT_THAT(screen.FromWindow({555, 0}), IsNear(Vector2(0, 1440), 0.01f));
    EXPECT_THAT(screen.ToWindow({1080, 0}), IsNear(Vector2(1365, 1080), 0.01f));
}

} // namespace

} // namespace fenceline
