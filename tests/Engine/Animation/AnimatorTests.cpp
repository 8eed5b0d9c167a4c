/*
 * Checks joint animation by where the hand of a small arm ends up. The fixture reads a model and a
 * controller from the JSON texts and puts a renderer and an animator on one object; its tests then
 * set parameters, play states or add constraints, step the engine and compare positions. The last
 * two tests check curves and the controller reader without it.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Constraints.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Places are measured from the model's origin, not from the parent: the limb hangs from the arm at
// y 2 by the forearm at 1 to the hand at 0, so it reaches 2 from the arm.
constexpr std::string_view ARM = R"({"joints": [
    {"name": "body"},
    {"name": "arm", "parent": "body", "at": [0, 2, 0]},
    {"name": "forearm", "parent": "arm", "at": [0, 1, 0]},
    {"name": "hand", "parent": "forearm"}
], "parts": []})";

// The model has no tail joint, so that track must do no harm. HEIGHT blends Low at 0 into High at
// 2, so 0.5 lifts the body by a quarter of 4, or 1.
constexpr std::string_view CONTROLLER = R"({
    "parameters": {"HEIGHT": 0, "PACE": 1},
    "clips": {
        "Low": {"loop": true, "tracks": {"tail.rotation": [9, 9, 9]}},
        "High": {"like": "Low", "tracks": {"body.position": [0, 4, 0]}},
        "Raise": {"length": 0.5, "tracks": {"arm.rotation": {"0": 0, "1": [-90, 0, 0]}}}
    },
    "states": {
        "Rest": {"motion": {"blend": "HEIGHT", "motions": {"0": "Low", "2": "High"}}},
        "Point": {"motion": "Raise", "speed": "PACE"},
        "Wave": {"motion": "Raise", "next": "Rest"}
    }
})";

class Diary final : public StateBehaviour {
public:
    Diary(std::vector<std::string>& lines, bool switchesOff) : _lines(lines), _switchesOff(switchesOff) {}

    void OnStateEnter(Animator&) override { _lines.emplace_back("enter"); }
    void OnStateUpdate(Animator& animator, float time) override { animator.SetEnabled(!_switchesOff || time < 1); }
    void OnStateExit(Animator&) override { _lines.emplace_back("exit"); }

private:
    std::vector<std::string>& _lines;
    bool _switchesOff;
};

/// A base of the fixture, so that they outlast its engine.
struct ArmAssets {
    Model model;
    AnimatorController controller;
};

// ArmAssets stands first because bases are destroyed in reverse order.
class Animation : protected ArmAssets, public EngineTest {
protected:
    Animation() {
        ReadJson(JsonNode::Parse(ARM, "arm"), model);
        ReadJson(JsonNode::Parse(CONTROLLER, "controller"), controller);
        object.AddComponent<ModelRenderer>({&model});
        animator = &object.AddComponent<Animator>(controller);
    }

    Vector3 Hand() const { return animator->Socket("hand").Position(); }

    SceneObject& object = SceneObject::Create("Arm");
    Animator* animator;
    std::vector<std::string> diary;
};

TEST_F(Animation, WhatHangsOnASocketFollowsClipsBlendsAndFades) {
    const Transform& held = animator->Socket("hand").Object().AddChild("Held", RIGHT).GetTransform();
    animator->SetFloat("HEIGHT", 0.5f);
    Step();
    EXPECT_THAT(held.Position(), IsNear(Vector3{1, 1, 0}, 1e-4f));

    animator->SetFloat("PACE", 0);
    // With PACE at 0 the arm stays down, and halfway through the fade the body's lift has halved
    // from 1 to 0.5.
    animator->CrossFade("Point", 0.5f);
    Play(0.25f);
    EXPECT_THAT(held.Position(), IsNear(Vector3{1, 0.5f, 0}, 1e-3f));

    animator->SetFloat("PACE", 2);
    // At twice the pace the half-second Raise is over in 0.25 s, as is the rest of the fade, so
    // the hand is 2 forward of the arm at y 2.
    Play(0.3f);
    EXPECT_THAT(held.Position(), IsNear(Vector3{1, 2, 2}, 1e-3f));
}

TEST_F(Animation, ThePoseIsThatOfTheLastStepHoweverLateItIsRead) {
    Transform& target = object.AddChild("Target", {0, 2, 1}).GetTransform();
    auto& reach =
        object.AddComponent<TwoBoneConstraint>({.animator = animator, .tip = "hand", .target = &target, .weight = 1});
    Step();

    animator->SetFloat("HEIGHT", 2);
    target.SetLocalPosition(RIGHT);
    reach.SetWeight(0);
    EXPECT_THAT(Hand(), IsNear(Vector3{0, 2, 1}, 1e-3f));
}

TEST_F(Animation, BehavioursHearOfEachEntryAndExit) {
    animator->AddBehaviour("Wave", std::make_unique<Diary>(diary, false));
    animator->Play("Wave");
    Play(0.4f);
    // Playing the current state again restarts it, or 0.8 s would have outrun its 0.5 s. An
    // unknown name changes nothing.
    animator->Play("Wave");
    animator->Play("No such state");
    Play(0.4f);
    EXPECT_THAT(diary, ElementsAre("enter", "exit", "enter"));

    Play(0.15f);
    EXPECT_EQ(diary.back(), "exit");
    EXPECT_EQ(animator->CurrentState().name, "Rest");
}

TEST_F(Animation, SwitchedOffByItsOwnBehaviourItHoldsThePoseAndThenStartsAfresh) {
    animator->AddBehaviour("Wave", std::make_unique<Diary>(diary, true));
    animator->SetFloat("HEIGHT", 2);
    animator->Play("Wave");
    Play(2);
    EXPECT_THAT(diary, ElementsAre("enter"));
    EXPECT_THAT(Hand(), IsNear(Vector3{0, 2, 2}, 0.02f));

    animator->SetEnabled(true);
    // Neither the raised arm nor the HEIGHT of 2, which would lift the hand to 4, shows after the
    // restart.
    EXPECT_THAT(Hand(), IsNear(Vector3{}, 1e-4f));
}

TEST_F(Animation, ALimbReachesAsNearAsItCan) {
    Transform& target = animator->Socket("body").Object().AddChild("Target").GetTransform();
    object.AddComponent<TwoBoneConstraint>(
        {.animator = animator, .tip = "hand", .target = &target, .slack = 0.5f, .weight = 1});
    animator->SetFloat("HEIGHT", 0.5f); // Lifts the body, and the target with it, by 1.

    // The arm joint is lifted to y 3, and the limb reaches 2 plus the slack of 0.5. The last goal
    // is 9 away, so the hand stops at 2.5 along the same line.
    const std::vector<std::pair<Vector3, Vector3>> cases{
        {{1, 2, 1}, {1, 3, 1}},       // Within reach.
        {{0, 3.5f, 0}, {0, 4.5f, 0}}, // Opposite to the way it hangs.
        {{0, 2, 2.4f}, {0, 3, 2.4f}}, // Within the slack.
        {{0, 2, 9}, {0, 3, 2.5f}},    // Out of reach.
    };
    for (const auto& [goal, reached] : cases) {
        target.SetLocalPosition(goal);
        Step();
        EXPECT_THAT(Hand(), IsNear(reached, 2e-3f));
    }
}

TEST_F(Animation, AnAimTurnsAJointAsFarAsItsWeight) {
    Transform& target = object.AddChild("Target", {5, 2, 0}).GetTransform();
    object.AddComponent<AimConstraint>({animator, "arm", &target, 0.5f});
    Step();
    // Half the weight turns the joint half of the 90 degrees from forward to the target on its
    // right.
    EXPECT_THAT(animator->Socket("arm").Forward(), IsNear(Normalized(RIGHT + FORWARD), 1e-3f));
}

TEST(AnimationCurves, KeepWithinTheirKeysAndLoopWithoutAJump) {
    const AnimationCurve loop{{{0.2f, Vector3{0}}, {0.3f, Vector3{9}}, {0.8f, Vector3{10}}}, true};
    EXPECT_THAT(loop.At(0), IsNear(loop.At(1), 1e-3f));
    // 5 plus or minus 5.001 is the keys' own range of 0 to 10, so the curve may not overshoot,
    // even after the steep rise to 9.
    for (int i = 0; i <= 100; ++i)
        EXPECT_NEAR(loop.At(static_cast<float>(i) / 100).x, 5, 5.001f);
}

TEST(AnimatorControllers, AFaultInTheFileIsReportedWithItsPlace) {
    const std::vector<std::array<std::string, 3>> faults{
        {R"("like": "Low")", R"("like": "Raise")", "clips.High.like"},
        {R"("length": 0.5)", R"("length": 0)", "clips.Raise.length"},
        {R"("body.position")", R"("body")", "tracks.body"},
        {R"("1": [-90)", R"("soon": [-90)", "must be a number"},
        {R"("2": "High")", R"("-2": "High")", "must rise"},
        {R"("speed": "PACE")", R"("speed": "RATE")", "no parameter \"RATE\""},
        {R"("next": "Rest")", R"("then": "Rest")", "states.Wave.then"},
    };
    for (const auto& [sound, faulty, complaint] : faults) {
        std::string text{CONTROLLER};
        // Each sound text must occur in CONTROLLER word for word, as replace throws when find has
        // found nothing.
        text.replace(text.find(sound), sound.size(), faulty);
        EXPECT_THAT([&] { Read<AnimatorController>(JsonNode::Parse(text, "file")); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(complaint)));
    }
}

} // namespace

} // namespace fenceline
