/*
 * Sorts products into ammunition, throwing weapons and fire weapons, and maps each weapon product
 * to its weapon type. The tests build on one another by exclusion, so a product added to the enum
 * counts as a fire weapon until it is named here.
 */
#include "Runtime/Gameplay/Items/ProductExtensions.h"

#include "Engine/Core/EnumNames.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fenceline::ProductExtensions {

bool IsWeapon(ProductType product) { return !IsAmmo(product); }

// Whatever is neither ammunition nor thrown passes, so Crossbow and SawThrower do too.
bool IsFireWeapon(ProductType product) { return IsWeapon(product) && !IsThrowingWeapon(product); }

bool IsThrowingWeapon(ProductType product) {
    return product == ProductType::Grenade || product == ProductType::MolotovCocktail || product == ProductType::Axe;
}

bool IsAmmo(ProductType product) { return product == ProductType::Ammo; }

// Without a default case, a compiler that warns about switches can point out a product that was
// left out. Ammo, or a value outside the enum, reaches the throw.
WeaponType ProductToWeapon(ProductType product) {
    switch (product) {
    case ProductType::Gun: return WeaponType::GUN;
    case ProductType::Grenade: return WeaponType::GRENADE;
    case ProductType::MolotovCocktail: return WeaponType::MOLOTOV_COCKTAIL;
    case ProductType::Shotgun: return WeaponType::SHOTGUN;
    case ProductType::GrenadeLauncher: return WeaponType::GRENADE_LAUNCHER;
    case ProductType::Minigun: return WeaponType::MINIGUN;
    case ProductType::Axe: return WeaponType::AXE;
    case ProductType::Crossbow: return WeaponType::CROSSBOW;
    case ProductType::Machine: return WeaponType::MACHINE;
    case ProductType::Flamer: return WeaponType::FLAMER;
    case ProductType::SawThrower: return WeaponType::SAW_THROWER;
    case ProductType::Ammo: break;
    }
    throw std::invalid_argument(fmt::format("No weapons with this product type were found ({})", EnumName(product)));
}

} // namespace fenceline::ProductExtensions
