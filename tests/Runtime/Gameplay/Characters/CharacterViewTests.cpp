/*
 * Checks what a character shows: the actions that its animations raise, the turning of its body
 * and the tool in its hands. Animate builds a unit with an animated body and collects each raised
 * action in one list, which the tests compare with the expected order. Time moves through Play, or
 * through single engine steps where the length of a frame matters.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Data/Configs/CharacterViewConfig.h"
#include "Runtime/Gameplay/Characters/View/CharacterAnimator.h"
#include "Runtime/Gameplay/Characters/View/CharacterToolViewController.h"
#include "Runtime/Gameplay/Characters/View/CharacterView.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

using enum AnimationActionType;
using testing::ElementsAre;

class CharacterViews : public EngineTest {
protected:
    /// With one of the shipped controllers; what it raises goes to `actions`.
    CharacterAnimator& Animate(const std::string& controller) {
        SceneObject& unit = SceneObject::Create("Unit");
        SceneObject& body = unit.AddChild("Body");
        body.AddComponent<ModelRenderer>("characters/body");
        auto& animator = body.AddComponent<Animator>(Assets::Get<AnimatorController>(controller));
        CompletedAnimationBehaviour::AddForCues(animator);

        // One short name picks both assets: "human" gives the controller of that name and the
        // config "characters/human/view".
        auto& driver = unit.AddComponent<CharacterAnimator>(
            {&Assets::Get<CharacterViewConfig>("characters/" + controller + "/view")});
        driver.Init({&animator});
        // Subscribed after Init, so the list holds nothing that Init might raise.
        driver.OnActionCompletedEvent.Subscribe(&unit, [this](AnimationActionType type) { actions.push_back(type); });
        return driver;
    }

    // Shared by all the units of a test. Earlier units stay in the scene, so the list has to be
    // cleared before each action that is checked by itself.
    std::vector<AnimationActionType> actions;
};

TEST_F(CharacterViews, EveryActionRaisesWhatTheRulesWaitForAtAnyFrameRate) {
    struct Case {
        std::string controller;
        void (CharacterAnimator::*begin)();
        std::vector<AnimationActionType> raised;
    };
    const std::vector<Case> cases{
        {"human", &CharacterAnimator::AttackGunFire, {ATTACK_FIRE, ATTACK_END}},
        {"human", &CharacterAnimator::AttackShotgunFire, {ATTACK_FIRE, ATTACK_END}},
        {"human", &CharacterAnimator::AttackMachineGunFire, {ATTACK_END}},
        {"human", &CharacterAnimator::AttackThrowing, {ATTACK_THROWING, ATTACK_END}},
        {"human", &CharacterAnimator::SetRandomDamageAnimation, {DAMAGE}},
        {"human", &CharacterAnimator::SetRndDie, {DIE}},
        {"zombie", &CharacterAnimator::AttackMeleeRandom, {ATTACK_MELEE, ATTACK_END}},
        {"zombie", &CharacterAnimator::AttackBite, {ATTACK_BITE, ATTACK_END}},
        {"zombie", &CharacterAnimator::AttackSticks, {ATTACK_MELEE, ATTACK_END}},
        {"zombie", &CharacterAnimator::AttackThrowing, {ATTACK_THROWING, PREPARE_ANY_PROCESS, ATTACK_END}},
        {"zombie", &CharacterAnimator::SetRandomDamageAnimation, {DAMAGE}},
        {"zombie", &CharacterAnimator::SetRndDie, {DIE}},
    };
    for (const auto& [controller, begin, raised] : cases) {
        CharacterAnimator& driver = Animate(controller);
        // One driver goes through all twelve rates, so each action must also leave it ready to
        // begin again. Each run covers three seconds of game time: 30 frames of 0.1 s at the
        // lowest rate, 360 frames at the highest.
        for (int framesPerSecond = 10; framesPerSecond <= 120; framesPerSecond += 10) {
            actions.clear();
            (driver.*begin)();
            for (int frame = 0; frame < 3 * framesPerSecond; ++frame)
                engine.Step(1.0f / static_cast<float>(framesPerSecond));
            // The whole list is compared, so a cue that is skipped by a long frame fails as surely
            // as one that is raised twice or out of order.
            EXPECT_EQ(actions, raised) << controller << " at " << framesPerSecond;
        }
    }
}

TEST_F(CharacterViews, AnAttackCutShortStillEndsButDoesNotHit) {
    CharacterAnimator& zombie = Animate("zombie");
    zombie.AttackBite();
    Play(0.1f);
    zombie.Die();
    Play(2);
    // ATTACK_BITE is absent because death came 0.1 seconds into the bite. ATTACK_END is still
    // raised, ahead of DIE, so whatever waits for the attack to end is not left waiting.
    EXPECT_THAT(actions, ElementsAre(ATTACK_END, DIE));
}

TEST_F(CharacterViews, EveryStrokeOfWorkIsFelt) {
    CharacterAnimator& miner = Animate("human");
    for (const auto work : {&CharacterAnimator::Mine, &CharacterAnimator::Digging}) {
        actions.clear();
        (miner.*work)();
        Play(4.2f);
        miner.Idle();
        Play(3);
        // Four to six strokes pass for 4.2 seconds of work. The three idle seconds are counted
        // too, so work that went on after Idle would push the number too high.
        EXPECT_NEAR(std::ranges::count(actions, MINE_INTERACT), 5, 1);
    }
}

TEST_F(CharacterViews, TheBodyTurnsAtItsOwnRateUnlessToldNotTo) {
    SceneObject& unit = SceneObject::Create("Unit");
    auto& view = unit.AddComponent<CharacterView>({&unit.AddChild("Body").GetTransform()});
    const auto headingAfterAFrame = [&] {
        engine.Step(1.0f / 30);
        view.OnUpdate();
        return ToEuler(view.LookDirection()).y;
    };
    // A frame of 1/30 s turns the body by 12 degrees, which is 360 degrees a second. The way to 30
    // therefore goes over 12 and 24, and the last step is cut to the 6 degrees that remain.
    view.SetRotateDirection(AngleAxis(30, UP) * FORWARD);
    EXPECT_NEAR(headingAfterAFrame(), 12, 0.01f);
    view.SetEnableUpdate(false);
    // The target is still 30 degrees, but with updates switched off the frame adds nothing; the
    // turn goes on from 12 once they are back.
    EXPECT_NEAR(headingAfterAFrame(), 12, 0.01f);
    view.SetEnableUpdate(true);
    EXPECT_NEAR(headingAfterAFrame(), 24, 0.01f);
    EXPECT_NEAR(headingAfterAFrame(), 30, 0.01f);
}

TEST_F(CharacterViews, AToolPopsInAndOneThatIsMissingLeavesTheHandsEmpty) {
    SceneObject& miner = SceneObject::Create("Miner");
    SceneObject& axe = miner.AddChild("Axe");
    auto& tools = miner.AddComponent<CharacterToolViewController>({{{ToolType::Axe, &axe.GetTransform()}}});
    tools.ShowTools(ToolType::Axe);
    // The tool is already tiny when ShowTools returns, before any frame has run, so it is not seen
    // at full size first.
    EXPECT_EQ(axe.GetTransform().LocalScale(), Vector3{0.01f});
    Play(1.1f);
    EXPECT_EQ(axe.GetTransform().LocalScale(), Vector3{1});

    // The controller was given no shovel. Asking for one must not fail, and the axe has to go
    // although nothing takes its place.
    tools.ShowTools(ToolType::Shovel);
    EXPECT_FALSE(axe.IsActive());
}

} // namespace

} // namespace fenceline
