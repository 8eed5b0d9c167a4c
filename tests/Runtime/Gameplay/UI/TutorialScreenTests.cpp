/*
 * Puts the tutorial overlay over a started game and checks its hand, its click holes and its
 * hints. SetUp starts the game and turns the overlay on, after which Overlay and Part fetch it and
 * its named parts. A test asks for a hint, plays some time if the hint moves, then reads the scene
 * or asks the Canvas whether a point is covered.
 */
#include "Content/UI/TutorialScreenTemplate.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Gameplay/UI/HUD/IHudScreenManager.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialPointer.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"
#include "Runtime/Services/Tutorials/View/TutorialArrow3D.h"
#include "Support/GameTest.h"

namespace fenceline {
namespace {

class TutorialScreenTest : public GameTest {
protected:
    void SetUp() override {
        KeepThePeace();
        StartAt(0);
        Get<IHudScreenManager>().ShowTutorialScreen(true);
    }

    TutorialScreen& Overlay() const { return Get<IHudScreenManager>().GetTutorialScreen(); }
    SceneObject& Part(std::string_view name) const { return Overlay().Object().GetChild(name); }
};

TEST_F(TutorialScreenTest, TheHandIsMirroredNearTheRightAndBottomEdges) {
    // Sideways the hand flips between x 880 and 881, and vertically somewhere between y 100 and
    // 200. The axes are judged apart: the last case flips x alone.
    const std::pair<Vector3, Vector3> cases[]{
        {{930, 100, 0}, {-1, -1, 1}},
        {{880, 200, 0}, {1, 1, 1}},
        {{881, 900, 0}, {-1, 1, 1}},
    };
    for (const auto& [point, scale] : cases) {
        Overlay().ShowClickPointer(point, true, false, true);
        EXPECT_EQ(Part("FlipRoot").GetTransform().LocalScale(), scale) << point.x;
    }
}

TEST_F(TutorialScreenTest, OnlyTheNewestHoleLetsTapsThrough) {
    using enum ClickZoneController::TypeZone;
    Overlay().ShowClickZone({300, 500, 0}, RECT, {200, 200}, true, false);
    // The hole is 200 by 200 around (300, 500), so it reaches to (400, 600) and this point lies 5
    // inside its corner.
    EXPECT_FALSE(Canvas::IsOverInterface({395, 595}));
    Overlay().ShowClickZone({700, 900, 0}, ROUNDED_RECT, {200, 200}, false, false);
    EXPECT_TRUE(Part("Rect").IsActive());
    EXPECT_TRUE(Canvas::IsOverInterface({300, 500}));
    EXPECT_FALSE(Canvas::IsOverInterface({700, 900}));
    Overlay().HideClickZone();
    EXPECT_FALSE(Canvas::IsOverInterface({300, 500}));
}

TEST_F(TutorialScreenTest, TheDragHintKeepsItsPaceInSlowMotionUntilItIsReset) {
    Time::SetScale(TutorialConst::MIN_TIMESCALE);
    const TutorialPointer& hand = Overlay().Pointer();
    Overlay().MoveBetweenPointsUnscaled({200, 300, 0}, {600, 900, 0}, true, false);
    // A pass takes 0.5 + 1.2 + 0.1 = 1.8 s of play. The second one shows that the hand goes back
    // to its start and repeats.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Play(0.5f);
        EXPECT_EQ(hand.Fingertip(), Vector2(200, 300));
        Play(1.2f);
        EXPECT_EQ(hand.Fingertip(), Vector2(600, 900));
        Play(0.1f);
    }
    Overlay().ResetAllAnimation();
    EXPECT_FALSE(PlayUntil([&] { return hand.IsShown(); }, 3));
}

TEST_F(TutorialScreenTest, HintsThatDoNotLoopPlayOnceAndHide) {
    auto& worldArrow = Instantiate<TutorialArrow3D>(TutorialArrow3DTemplate);
    const std::pair<const SceneObject*, std::function<void()>> hints[]{
        {&Part("Ring"), [this] { Overlay().ShowHoldPointer({500, 900, 0}, false, TutorialConst::Msg::TAP_HERE); }},
        {&Part("Bouncer"), [this] { Overlay().ShowPositionWithArrow({}, false, true); }},
        {&worldArrow.Object().GetChild("View"), [&] { worldArrow.Show({}, false); }},
    };
    for (const auto& [part, show] : hints) {
        show();
        // The hint may take up to 1.1 s to appear. Once it has gone, the second wait must run its
        // full 3 s without seeing it return.
        EXPECT_TRUE(PlayUntil([&] { return part->IsActive(); }, 1.1f)) << part->Name();
        Play(3);
        EXPECT_FALSE(PlayUntil([&] { return part->IsActive(); }, 3)) << part->Name();
        EXPECT_EQ(part->GetTransform().LocalPosition(), Vector3{}) << part->Name();
    }
}

} // namespace
} // namespace fenceline
