/*
 * Runs one test per weapon product: a lone survivor is armed with it and has to kill a zombie of
 * each kind while the fence still stands. The product is first put on sale in the yard, because
 * the weapon's damage is compared with that of the zone selling it.
 */
#include "Engine/Core/EnumNames.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/BattleField/IWarriorsSpawner.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/Items/ProductExtensions.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Support/YardTest.h"

namespace fenceline {
namespace {

// Evaluated while the tests are being registered, before any fixture exists, so it may depend on
// nothing that needs a running game.
std::vector<ProductType> WeaponProducts() {
    std::vector<ProductType> products;
    std::ranges::copy_if(EnumValues<ProductType>(), std::back_inserter(products), ProductExtensions::IsWeapon);
    return products;
}

class ArmedSurvivor : public YardTest, public testing::WithParamInterface<ProductType> {};

TEST_P(ArmedSurvivor, KillsOneZombieOfEachKindBeforeTheFenceFalls) {
    const ProductType product = GetParam();
    // Gives the last zone this product before the yard is started. The search for the selling zone
    // below is dereferenced unchecked and relies on it.
    layout.Zones.back().Product = product;
    StartSaved();

    Survivor& survivor = GetInLocation<IWarriorsSpawner>().SpawnSurvivor();
    survivor.GetTransform().SetPosition({0, 0, -2});
    survivor.AddItem(product);
    EXPECT_EQ(survivor.Weapon()->Product(), product);
    EXPECT_EQ(survivor.Weapon()->GetWeaponType(), ProductExtensions::ProductToWeapon(product));
    const auto zones = FindAll<ProductZone>();
    EXPECT_EQ(survivor.Weapon()->GetDamage(),
              (*std::ranges::find(zones, product, &ProductZone::MyProduct))->WeaponDamage());

    // Handles rather than references, because a killed zombie may leave play during the fight. An
    // empty handle counts as dead.
    std::vector<Handle<Zombie>> zombies;
    for (const EvilUnitSubtype kind : EnumValues<EvilUnitSubtype>())
        zombies.emplace_back(&GetInLocation<ITutorialEnemySpawner>().GetZombie(kind, EvilSkinType::V1));
    Step(2);

    EXPECT_TRUE(PlayUntil(
        [&] {
            // A weapon wears out before the last zombie falls in some cases, so the survivor is
            // handed the same product again whenever the hands are empty.
            if (!survivor.IsHasWeapon())
                survivor.AddItem(product);
            return std::ranges::none_of(zombies,
                                        [](const Handle<Zombie>& zombie) { return zombie && zombie->IsAlive(); });
        },
        90));
    EXPECT_TRUE(GetInLocation<IFence>().IsAlive());
}

// Names each case after its product, so a failure tells which weapon it was.
INSTANTIATE_TEST_SUITE_P(EachWeapon, ArmedSurvivor, testing::ValuesIn(WeaponProducts()),
                         [](const auto& row) { return std::string{EnumName(row.param)}; });

} // namespace
} // namespace fenceline
