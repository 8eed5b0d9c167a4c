/*
 * Declares the tests that sort products and the mapping from a product to its weapon type.
 */
#pragma once

#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponType.h"

namespace fenceline::ProductExtensions {

bool IsWeapon(ProductType product);
bool IsFireWeapon(ProductType product);
// An axe counts as thrown, so IsFireWeapon is false for it.
bool IsThrowingWeapon(ProductType product);
bool IsAmmo(ProductType product);

/// Throws `std::invalid_argument` for ammunition.
WeaponType ProductToWeapon(ProductType product);

} // namespace fenceline::ProductExtensions
