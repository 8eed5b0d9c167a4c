#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"

#include <string>

namespace fenceline {

class Model;
class SceneObject;
struct ProductZoneInfoConfig;
struct ResourceSourceInfoConfig;

/// Names, icons and recipes, which are the same in every location.
const ProductZoneInfoConfig& ProductInfo();
const ResourceSourceInfoConfig& ResourceInfo();

/// What their models are called: "molotov_cocktail", "iron".
std::string FileName(ProductType product);
std::string FileName(MineralResourceType resource);

/// Where one of a model's joints is at rest.
Vector3 JointPosition(const Model& model, std::string_view joint);

/// A child that shows the product centred, with its broad side to the camera, `length` long.
SceneObject& AddProductModel(SceneObject& parent, ProductType product, float length);

} // namespace fenceline
