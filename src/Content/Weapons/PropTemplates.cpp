/*
 * Puts explosive props on a map. AddProp picks a builder by the prop's type and has it
 * instantiated under the map; the builder then adds a kinematic body, a model, a collider and the
 * prop's own component.
 */
#include "Content/Weapons/PropTemplates.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Template.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/Items/Interacted/ExplosionBarrel.h"

namespace fenceline {

namespace {

// Returns the model so that BuildInert can size a collider from it. The body is kinematic, so a
// prop stays where it was placed until something changes that.
const Model& AddBody(SceneObject& root, std::string_view model) {
    root.SetLayer(Layer::Prop);
    root.AddComponent<Rigidbody>({.isKinematic = true});
    return root.AddComponent<ModelRenderer>(model).GetModel();
}

InteractItemBase& BuildBarrel(SceneObject& root) {
    AddBody(root, "props/explosive_barrel");
    // Clear of the ground, or the barrel's take-off would count as its landing.
    root.AddComponent<CapsuleCollider>({.center = {0, 0.58f, 0}, .radius = 0.38f, .height = 1});
    return root.AddComponent<ExplosionBarrel>({.explosionForce = 420});
}

template <class Prop>
InteractItemBase& BuildInert(SceneObject& root, std::string_view model) {
    // The box is measured from the model, so a new model needs no numbers here.
    const Bounds bounds = AddBody(root, model).GetBounds();
    root.AddComponent<BoxCollider>({.center = bounds.center, .size = bounds.Size()});
    return root.AddComponent<Prop>();
}

InteractItemBase& BuildWoodBox(SceneObject& root) {
    return BuildInert<ExplosionWoodBox>(root, "props/explosive_crate");
}
InteractItemBase& BuildTire(SceneObject& root) { return BuildInert<FlammableTire>(root, "props/flammable_tire"); }

} // namespace

InteractItemBase& AddProp(SceneObject& map, const PropPlacement& prop) {
    // Indexed by PropType, so the order must match the enum: Barrel 0, WoodBox 1, Tire 2. A value
    // past the end makes `at` throw.
    constexpr std::array BUILDERS{BuildBarrel, BuildWoodBox, BuildTire};
    // The map's flat y becomes the world's z: a prop at (3, 5) stands at (3, 0, 5).
    return Instantiate<InteractItemBase>(BUILDERS.at(static_cast<std::size_t>(prop.type)), {prop.at.x, 0, prop.at.y},
                                         AngleAxis(prop.yaw, UP), &map.GetTransform());
}

} // namespace fenceline
