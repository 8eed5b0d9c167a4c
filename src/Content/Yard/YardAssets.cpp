/*
 * Turns product and resource enumerators into asset names, and fits product models to a wanted
 * size. File names are derived from the enumerators' names, so renaming an enumerator also changes
 * which model is looked up.
 */
#include "Content/Yard/YardAssets.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Configs/ProductZoneInfoConfig.h"
#include "Runtime/Data/Configs/ResourceSourceInfoConfig.h"
#include "Runtime/Gameplay/Items/ProductExtensions.h"

#include <cctype>

namespace fenceline {

namespace {

// An underscore goes before each capital except at the very start: "MolotovCocktail" gives
// "molotov_cocktail", and a run such as "ABC" would give "a_b_c".
std::string SnakeCase(std::string_view pascalCase) {
    std::string name;
    for (const char letter : pascalCase) {
        if (std::isupper(letter) && !name.empty())
            name += '_';
        name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

} // namespace

const ProductZoneInfoConfig& ProductInfo() { return Assets::Get<ProductZoneInfoConfig>("yard/products"); }

const ResourceSourceInfoConfig& ResourceInfo() { return Assets::Get<ResourceSourceInfoConfig>("yard/resources"); }

std::string FileName(ProductType product) { return SnakeCase(EnumName(product)); }

std::string FileName(MineralResourceType resource) { return SnakeCase(EnumName(resource)); }

Vector3 JointPosition(const Model& model, std::string_view joint) {
    // The fourth column of a rest matrix is its translation.
    return Vector3{model.Joints()[static_cast<std::size_t>(model.JointIndex(joint))].restMatrix[3]};
}

SceneObject& AddProductModel(SceneObject& parent, ProductType product, float length) {
    const std::string folder = ProductExtensions::IsWeapon(product) ? "weapons/" : "items/";
    SceneObject& object = parent.AddChild("Model");
    const Bounds bounds = object.AddComponent<ModelRenderer>(folder + FileName(product)).GetModel().GetBounds();

    // Sized by the diagonal, so that a squat grenade doesn't come out as big as a rifle.
    const float scale = length / glm::length(bounds.Size());
    const bool isFlat = bounds.extents.x > bounds.extents.y;
    // The model's forward turns to +x either way; only the up direction differs, leaning halfway
    // to FORWARD for a model that isn't wider than tall.
    const Quaternion sideOn = LookRotation(RIGHT, isFlat ? UP : UP + FORWARD);
    object.GetTransform().SetLocalScale(scale);
    object.GetTransform().SetLocalRotation(sideOn);
    // Cancels the rotated and scaled centre. At length 1.35 and a diagonal of 2.7 the scale is
    // 0.5, so a centre 0.4 off the pivot is moved back by 0.2.
    object.GetTransform().SetLocalPosition(sideOn * bounds.center * -scale);
    return object;
}

} // namespace fenceline
