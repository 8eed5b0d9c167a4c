/*
 * Builds what humans and zombies have in common on a given root object, and keeps references to
 * the parts that their templates go on to extend. The root carries the collider, the navigation
 * and the movement, while a child body carries the model and its animation, so the body can turn
 * and be scaled on its own. Settings are found by folder: the kind gives the walk, the controller
 * gives the view.
 */
#include "Content/Characters/Figure.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Data/Configs/CharacterViewConfig.h"
#include "Runtime/Data/Configs/MeshVfxConfig.h"
#include "Runtime/Data/Configs/UnitEngineConfig.h"
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"
#include "Runtime/Gameplay/Characters/View/CharacterAnimator.h"
#include "Runtime/Gameplay/Characters/View/CharacterView.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"

namespace fenceline {
namespace {

// From the top of the collider to the widget point: a figure 1.7 high has its widget at 2.4.
constexpr float WIDGET_CLEARANCE = 0.7f;

} // namespace

// The members are set in the order of their declaration, and the renderer and the animator are
// added to the body, so the body must stay declared first.
Figure::Figure(SceneObject& root, const Authored& authored)
    : body(root.AddChild("Body")),
      renderer(body.AddComponent<ModelRenderer>(fmt::format("characters/{}", authored.model))),
      animator(body.AddComponent<Animator>(Assets::Get<AnimatorController>(authored.controller))),
      widgetPoint(root.AddChild("WidgetPoint", UP * (authored.height + WIDGET_CLEARANCE)).GetTransform()) {
    // Scales the body and what hangs from it, but not the root's collider or widget point, so the
    // authored radius and height are final sizes.
    body.GetTransform().SetLocalScale(authored.scale);
    CompletedAnimationBehaviour::AddForCues(animator);

    const auto* walk = Settings<UnitEngineConfig>(authored.kind, "walk");
    root.SetLayer(authored.layer);
    // The root is at the feet, so the capsule's centre is half its height up: 0.85 for a height of
    // 1.7.
    root.AddComponent<CapsuleCollider>(
        {.center = UP * (authored.height / 2), .radius = authored.radius, .height = authored.height});
    // The agent's radius comes from the walk's configuration and is separate from the collider's,
    // so changing one leaves the other as it was.
    root.AddComponent<NavAgent>({.stoppingDistance = walk->StopDistance,
                                 .radius = walk->Radius,
                                 .avoidanceQuality = walk->ObstacleAvoidanceType});
    root.AddComponent<UnitEngine>({walk});
    root.AddComponent<CharacterView>({&body.GetTransform(), authored.turnSpeed});
    root.AddComponent<CharacterAnimator>({Settings<CharacterViewConfig>(authored.controller, "view")});
}

// The holder gets a child object of its own, so one parent can have several slots, each with its
// own offset.
Transform& Figure::AddSlot(Transform& parent, ProductHolderType type, const Vector3& localPosition) {
    return parent.Object().AddChild("Slot", localPosition).AddComponent<CharacterProductHolder>({type}).GetTransform();
}

// The kind is the folder to read the flash from, and needn't be the figure's own: survivors pass
// "human", which has no walk of its own here.
DamageFlashVFX& Figure::AddDamageFlash(std::string_view kind) const {
    return body.AddComponent<DamageFlashVFX>({.config = Settings<MeshVfxConfig>(kind, "flash"), .renderer = &renderer});
}

} // namespace fenceline
