/*
 * Builds a survivor from its template and checks its grip on each firearm product in turn. One
 * view and one animator serve the whole loop: the view sets the hand targets, the frames settle
 * the pose, and the hands are measured before and during a recoil clip.
 */
#include "Content/Characters/HumanTemplates.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Constraints.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Template.h"
#include "Runtime/Gameplay/Characters/Components/CharacterProductHolder.h"
#include "Runtime/Gameplay/Items/ProductExtensions.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

using CharacterTemplates = EngineTest;

TEST_F(CharacterTemplates, ASurvivorGetsBothHandsOnEveryFirearmAndKeepsItLevelThroughTheRecoil) {
    const Template<Survivor> source = [](SceneObject& root) -> Survivor& {
        return SurvivorTemplate(root, "survivor_man", SurvivorBrain::Defender);
    };
    // Off the origin and turned, so a mix-up of local and world space would show as a miss.
    const SceneObject& survivor = Instantiate(source, {3, 0, -2}, AngleAxis(40, UP)).Object();
    auto& animator = survivor.GetInChildren<Animator>();
    // The order found matters: the first constraint is taken as the right hand's, the second as
    // the left's.
    const std::vector hands = survivor.FindAllInChildren<TwoBoneConstraint>();
    const Transform& slot = CharacterProductHolder::Find(survivor, ProductHolderType::FireWeapon).GetTransform();
    Transform& aimRight = survivor.GetChild("AimRight").GetTransform();
    Transform& aimLeft = survivor.GetChild("AimLeft").GetTransform();
    CharacterWeaponViewProvider view{{.headAimIK = &survivor.GetInChildren<AimConstraint>(),
                                      .fireWeaponIkR = hands.at(0),
                                      .fireWeaponIkL = hands.at(1),
                                      .aimTargetR = &aimRight,
                                      .aimTargetL = &aimLeft,
                                      .fireWeaponProductHolder = &slot.Object().GetTransform()}};
    view.Init(survivor);
    view.SetWeaponAim(1);

    for (const ProductType product : EnumValues<ProductType>()) {
        if (!ProductExtensions::IsFireWeapon(product))
            continue;
        SCOPED_TRACE(EnumName(product));
        // Each weapon starts from the same right-hand target, whatever the last pass left there.
        aimRight.SetLocalPosition({});
        view.SetHandTargetByWeaponType(ProductExtensions::ProductToWeapon(product));
        for (int frame = 0; frame < 30; ++frame) {
            view.OnUpdate();
            Step();
        }
        EXPECT_THAT(animator.Socket("handR").Position(), IsNear(slot.Position(), 0.02f));
        EXPECT_THAT(animator.Socket("handL").Position(), IsNear(aimLeft.Position(), 0.05f));

        animator.Play("SHOTGUN_FIRE");
        // The view is not updated during the recoil, so the pose must hold with the targets as
        // last set.
        Play(0.1f);
        EXPECT_THAT(animator.Socket("handR").Position(), IsNear(slot.Position(), 0.02f));
        // Between unit vectors, 1e-4 is about 0.006 degrees.
        EXPECT_THAT(slot.Forward(), IsNear(survivor.GetTransform().Forward(), 1e-4f));
    }
}

} // namespace

} // namespace fenceline
