/*
 * Builds the yard's products, resources, packed box and conveyors on an empty root object, and
 * registers all but the conveyor in the factory's catalogue. Each template names the root, adds
 * models and components, and returns the component that callers work with. That component goes on
 * last, once the transforms and the animator it is given exist.
 */
#include "Content/Yard/YardTemplates.h"

#include "Content/Yard/YardAssets.h"
#include "Content/Yard/YardWidgets.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/Items/SimpleProduct.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ConveyerBuilder.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ConveyerLinePartView.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResource.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/ResourceHandTransformProvider.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"

namespace fenceline {

namespace {

SimpleProduct& ProductTemplate(SceneObject& root, ProductType product) {
    root.SetName(std::string{EnumName(product)});
    root.SetLayer(Layer::Debris);
    AddProductModel(root, product, 1.35f);
    root.AddComponent<BoxCollider>({.size = {0.8f, 0.3f, 0.4f}});
    // Kinematic, so gravity and collisions don't move the product until the flag is cleared.
    root.AddComponent<Rigidbody>({.isKinematic = true});
    return root.AddComponent<SimpleProduct>(product);
}

MineralResource& ResourceTemplate(SceneObject& root, MineralResourceType resource) {
    root.SetName(std::string{EnumName(resource)});
    SceneObject& model = root.AddChild("Model");
    model.AddComponent<ModelRenderer>("items/" + FileName(resource));
    root.AddComponent<ResourceHandTransformProvider>({.model = &model.GetTransform(), .handPosition = {0, -0.15f, 0}});
    return root.AddComponent<MineralResource>({.type = resource, .model = &model.GetTransform()});
}

} // namespace

PackedBoxController& PackedBoxTemplate(SceneObject& root) {
    root.SetName("PackedBox");
    root.SetLayer(Layer::Interactable);
    SceneObject& model = root.AddChild("Model");
    // The turn is on Model and the 0.8 scale on its child Parcel. The controller gets Model's
    // transform, so a scale set there multiplies Parcel's instead of replacing it. The collider
    // sits on the root and isn't turned.
    model.GetTransform().SetLocalRotation(AngleAxis(25, UP));
    // Small enough for a row of hired workers' boxes to stand apart.
    SceneObject& parcel = model.AddChild("Parcel");
    parcel.GetTransform().SetLocalScale(0.8f);
    parcel.AddComponent<ModelRenderer>("yard/box");
    auto& animator = parcel.AddComponent<Animator>(Assets::Get<AnimatorController>("box"));

    // Roomier than the box, which jumps about under the finger.
    root.AddComponent<BoxCollider>({.center = {0, 0.6f, 0}, .size = {1.5f, 1.3f, 1.4f}, .isTrigger = true});
    root.AddComponent<NavObstacle>({.radius = 0.4f});
    return root.AddComponent<PackedBoxController>({.model = &model.GetTransform(), .animator = &animator});
}

ConveyerBuilder& ConveyorTemplate(SceneObject& root, int length) {
    root.SetName("Conveyor");
    const Model& belt = Assets::Get<Model>("yard/conveyor");
    for (int i = 0; i < length; ++i) {
        // Segments are centred half a unit in: a length of 3 puts them at z -0.5, -1.5 and -2.5,
        // filling 0 to -3.
        SceneObject& segment = root.AddChild("Segment", FORWARD * (-0.5f - static_cast<float>(i)));
        segment.AddChild("Belt").AddComponent<ModelRenderer>({.model = &belt});
        // The belt is there twice: opaque on the child, and see-through without a shadow on the
        // segment itself, so the two can be switched separately.
        segment.AddComponent<ModelRenderer>({.model = &belt, .tint = WHITE.WithAlpha(0.35f), .castsShadow = false});
        segment.AddComponent<ConveyerLinePartView>();
    }
    const auto span = static_cast<float>(length);
    // One box covers the whole run. For a length of 3 its centre is at z -1.5 and its depth 3,
    // which matches the segments.
    root.AddComponent<BoxCollider>({.center = {0, 0.25f, -span / 2}, .size = {0.9f, 0.5f, span}});
    return root.AddComponent<ConveyerBuilder>();
}

// Entries are appended, so a second call on the same catalogue would list every product and
// resource twice.
void AddYardTemplates(FactoryConfig& catalogue) {
    // The bind stores the product with the function and leaves the root open, so one function
    // serves every product. Nothing is built until the entry is called.
    for (const ProductType product : EnumValues<ProductType>())
        catalogue.Products.push_back({product, std::bind(ProductTemplate, std::placeholders::_1, product)});
    for (const MineralResourceType resource : EnumValues<MineralResourceType>())
        catalogue.MineralResource.push_back({resource, std::bind(ResourceTemplate, std::placeholders::_1, resource)});
    catalogue.Environment.PackedBoxTemplate = PackedBoxTemplate;
    AddYardWidgets(catalogue.UIItems);
}

} // namespace fenceline
