/*
 * Builds the miner, the sellers and the survivors on top of Figure. All share the human controller
 * and highlight, and differ in what their hands do: miners and sellers reach for a tray with the
 * right hand, while survivors get a rig with grips for every firearm in the table and a constraint
 * for each arm. The main component is added last in each template, because it is given pointers to
 * the parts made before it.
 */
#include "Content/Characters/HumanTemplates.h"

#include "Content/Characters/Figure.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Constraints.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Runtime/Data/Configs/HighlightVfxConfig.h"
#include "Runtime/Data/Configs/MeshVfxConfig.h"
#include "Runtime/Data/Configs/SellerConfig.h"
#include "Runtime/Data/Configs/SurvivorUnitConfig.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/Characters/View/CharacterToolViewController.h"
#include "Runtime/Gameplay/VFX/DeathMeshVfx.h"
#include "Runtime/Gameplay/VFX/ObjectHighlighter.h"

namespace fenceline {
namespace {

/// Where a firearm is held, in the body's space. The camera is mostly behind a survivor, so the weapon is held out to
/// the right, clear of the head; but the minigun stays on the forward axis, as its gunner turns about it.
struct Grip {
    WeaponType weapon;
    Vector3 rightHand;
    Vector3 leftHand; ///< From the right one.
};

// The left hand's place is the sum of both vectors. For GUN that is 0.36 - 0.16 = 0.2 to the
// right, 0.82 - 0.03 = 0.79 up and 0.48 - 0.06 = 0.42 ahead. A weapon without a row here gets no
// grip targets.
const std::array GRIPS{
    Grip{WeaponType::GUN, {0.36f, 0.82f, 0.48f}, {-0.16f, -0.03f, -0.06f}},
    Grip{WeaponType::SHOTGUN, {0.39f, 0.74f, 0.3f}, {-0.16f, 0.02f, 0.17f}},
    Grip{WeaponType::CROSSBOW, {0.34f, 0.74f, 0.38f}, {-0.14f, 0.02f, 0.1f}},
    Grip{WeaponType::MACHINE, {0.39f, 0.74f, 0.3f}, {-0.14f, 0.04f, 0.14f}},
    Grip{WeaponType::FLAMER, {0.4f, 0.68f, 0.3f}, {-0.16f, 0.04f, 0.14f}},
    Grip{WeaponType::GRENADE_LAUNCHER, {0.42f, 0.76f, 0.24f}, {-0.16f, 0.06f, 0.16f}},
    Grip{WeaponType::SAW_THROWER, {0.4f, 0.7f, 0.32f}, {-0.18f, 0.04f, 0.14f}},
    Grip{WeaponType::MINIGUN, {0, 0.66f, 0.4f}, {-0.16f, 0.1f, 0.14f}},
};

/// A load is carried like a waiter's tray, where it shows from every side.
const Vector3 TRAY{0.6f, 0.98f, 0.24f};
// Lifts the load off the hand's joint, so that it rests on the palm rather than in it.
const Vector3 ON_THE_PALM{0, 0.14f, 0};

// The kind chooses the walk's configuration, as in characters/miner/walk, but the controller and
// the highlight are the same for all humans.
Figure HumanFigure(SceneObject& root, std::string_view model, std::string_view kind) {
    Figure figure{root, {.model = model, .controller = "human", .kind = kind, .layer = Layer::Human}};
    figure.body.AddComponent<SkinnedMeshRendererHighlighter>(
        {.config = Figure::Settings<HighlightVfxConfig>("human", "highlight")});
    return figure;
}

// Makes one arm bend so that its hand reaches the target. The constraint keeps pointers to the
// animator and the target, so both have to last as long as it does; here they belong to the same
// character.
TwoBoneConstraint& AddReach(const Figure& figure, HandType hand, Transform& target) {
    const bool isRight = hand == HandType::Right;
    // The sideways part of the bend changes sign with the hand, so each elbow points outwards, and
    // both point down and slightly back.
    return figure.body.AddComponent<TwoBoneConstraint>({.animator = &figure.animator,
                                                        .tip = isRight ? "handR" : "handL",
                                                        .target = &target,
                                                        .bendDirection = {isRight ? 0.6f : -0.6f, -1, -0.2f},
                                                        .slack = 0.28f});
}

// The slot hangs from the hand, but the tray that the hand reaches for hangs from the weapon
// socket. A target under the hand itself would move along with it and could never be reached.
AnimComponents AddCarryingHand(const Figure& figure) {
    Figure::AddSlot(figure.animator.Socket("handR"), ProductHolderType::Default, ON_THE_PALM);
    Transform& tray = figure.animator.Socket("weapon").Object().AddChild("Tray", TRAY).GetTransform();
    return {&figure.animator, &AddReach(figure, HandType::Right, tray)};
}

// Hangs a tool from the right hand, switched off, so that a miner doesn't start out holding all
// three at once. The returned pair lets the view controller find the tool by its type.
ToolView AddTool(const Figure& figure, ToolType type, std::string_view model) {
    SceneObject& tool = figure.animator.Socket("handR").Object().AddChild(std::string{model});
    tool.AddComponent<ModelRenderer>(model).SetCastsShadow(false);
    tool.SetActive(false);
    return {type, &tool.GetTransform()};
}

// Gives each firearm two marked grips, and the arms two aim targets apart from these. The arms are
// bound to the aim targets alone, so the grips mark places and pull on nothing themselves.
CharacterWeaponViewProvider::Authored AddWeaponRig(const Figure& figure) {
    SceneObject& rig = figure.animator.Socket("weapon").Object();
    for (const Grip& grip : GRIPS) {
        rig.AddChild("Grip", grip.rightHand).AddComponent<HandWeaponTarget>({grip.weapon, HandType::Right});
        // Both grips are children of the rig, not of one another, so the left hand's offset has to
        // be added to the right hand's place.
        rig.AddChild("Grip", grip.rightHand + grip.leftHand)
            .AddComponent<HandWeaponTarget>({grip.weapon, HandType::Left});
    }
    Transform& right = rig.AddChild("AimRight").GetTransform();
    Transform& left = rig.AddChild("AimLeft").GetTransform();
    // A point for the head to look at, 8 ahead and 2.5 up. As a child of the body it turns with
    // it, so the head keeps facing the way the body does.
    Transform& horizon = figure.body.AddChild("Horizon", {0, 2.5f, 8}).GetTransform();
    // The arm constraints are made right here, so calling this twice for one figure would leave
    // two constraints on each arm.
    return {.headAimIK = &figure.body.AddComponent<AimConstraint>({&figure.animator, "head", &horizon}),
            .fireWeaponIkR = &AddReach(figure, HandType::Right, right),
            .fireWeaponIkL = &AddReach(figure, HandType::Left, left),
            .aimTargetR = &right,
            .aimTargetL = &left,
            .fireWeaponProductHolder = &Figure::AddSlot(rig.GetTransform(), ProductHolderType::FireWeapon),
            .leftHandBone = &figure.animator.Socket("handL"),
            .rightHandBone = &figure.animator.Socket("handR")};
}

} // namespace

// The miner has a single look, so its model is fixed here and the template takes nothing but the
// root.
Miner& MinerTemplate(SceneObject& root) {
    const Figure figure = HumanFigure(root, "miner", "miner");
    // At work a miner faces its mine, so a ring behind its head stands out from the mine, and clear of the rings of
    // the miners at the work points beside it.
    constexpr Vector3 RING_FROM_HEAD{0, 0, -0.6f};
    // The body turns but the root's other children don't turn with it, so the point has to move
    // under the body to stay behind the head. It goes from 2.4 straight up to 2.4 up and 0.6 back.
    figure.widgetPoint.SetParent(&figure.body.GetTransform());
    figure.widgetPoint.SetLocalPosition(figure.widgetPoint.LocalPosition() + RING_FROM_HEAD);
    root.AddComponent<CharacterToolViewController>(
        {{AddTool(figure, ToolType::Axe, "tools/axe"), AddTool(figure, ToolType::Shovel, "tools/shovel"),
          AddTool(figure, ToolType::Pickaxe, "tools/pickaxe")}});
    // Stays on the root, 0.2 above a head at 1.7, so it isn't affected by the body's turning.
    SceneObject& sleep = root.AddChild("Sleep", UP * 1.9f);
    // Switched off before the particle system is added below, so a new miner doesn't appear
    // asleep.
    sleep.SetActive(false);
    return root.AddComponent<Miner>({.widgetPoint = &figure.widgetPoint,
                                     .animationComponent = AddCarryingHand(figure),
                                     .sleepVFX = &sleep.AddComponent<ParticleSystem>("characters/sleep", true)});
}

// Every seller's skin shares the same work and walk settings; just the model and the brain vary.
Seller& SellerTemplate(SceneObject& root, std::string_view model, SellerBrain brain) {
    const Figure figure = HumanFigure(root, model, "seller");
    return root.AddComponent<Seller>({.widgetPoint = &figure.widgetPoint,
                                      .animationComponent = AddCarryingHand(figure),
                                      .sellerConfig = Figure::Settings<SellerConfig>("seller", "work"),
                                      .brain = brain});
}

// Unlike the other two, a survivor gets no carrying hand: its arms are moved by the weapon rig's
// constraints, and a third one on the right arm would compete with them.
Survivor& SurvivorTemplate(SceneObject& root, std::string_view model, SurvivorBrain brain) {
    const Figure figure = HumanFigure(root, model, "survivor");
    // What is thrown needs no grip points: it sits in the right hand, which the throw's clip swings.
    Figure::AddSlot(figure.animator.Socket("handR"), ProductHolderType::Default);
    // The fade on death and the flash on damage read the same file, characters/human/flash, so a
    // change there affects both.
    auto& fade = figure.body.AddComponent<DeathMeshVfx>({Figure::Settings<MeshVfxConfig>("human", "flash")});
    // The animation component gets the animator alone, since the arm constraints go to the view
    // provider.
    return root.AddComponent<Survivor>({.widgetPoint = &figure.widgetPoint,
                                        .animationComponent = {&figure.animator},
                                        .warriorConfig = Figure::Settings<SurvivorUnitConfig>("survivor", "fight"),
                                        .viewProvider = AddWeaponRig(figure),
                                        .deathVfxCollection = {&fade},
                                        .damageFlashVFXCollection = {&figure.AddDamageFlash("human")},
                                        .brain = brain});
}

} // namespace fenceline
