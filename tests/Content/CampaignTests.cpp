/*
 * Plays through the shipped configuration to prove that the campaign can be finished and wastes
 * nothing. Some tests only read the configured data. Others start each location in turn through
 * the fixture, then compare what stands in the scene with what the shop, the quests and the waves
 * ask for. The reach test first restarts the location fully built, and then measures paths over
 * the navigation mesh. Failures inside a location carry its folder name, so a broken map can be
 * found from the output.
 */
#include "Content/Weapons/WeaponsConfig.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Navigation/NavMesh.h"
#include "Runtime/Data/Configs/UnitEngineConfig.h"
#include "Runtime/Gameplay/BattleField/BattleFieldNavigationSettings.h"
#include "Runtime/Gameplay/BattleField/EnemyWaveSpawner.h"
#include "Runtime/Gameplay/BattleField/IWarriorsSpawner.h"
#include "Runtime/Gameplay/BattleField/Targeting/IAttackPoint.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Items/ProductExtensions.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/ProductionMachine.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPoint.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeModifierBase.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"
#include "Support/GameTest.h"

#include <fmt/ranges.h>

#include <map>
#include <set>

namespace fenceline {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::SizeIs;

// Upgrades that serve a single weapon. A modifier that isn't listed here is taken to be of use in
// any location, so a new one for a single weapon needs an entry to be checked.
const std::map<UpgradeModifierType, ProductType> WEAPON_OF_MODIFIER{
    {UpgradeModifierType::GUN_ATTACK_SPEED, ProductType::Gun},
    {UpgradeModifierType::AXE_ADD_AMMO, ProductType::Axe},
    {UpgradeModifierType::SHOTGUN_ADD_FIRE_BULLET, ProductType::Shotgun},
    {UpgradeModifierType::MOLOTOV_ADD_FIRE_DURATION, ProductType::MolotovCocktail},
    {UpgradeModifierType::MACHINE_ADD_AMMO, ProductType::Machine},
    {UpgradeModifierType::GRENADE_ADD_EXP_RADIUS, ProductType::Grenade},
    {UpgradeModifierType::SAW_ADD_PROJECTILE_RADIUS, ProductType::SawThrower},
    {UpgradeModifierType::RPG_ADD_EXP_RADIUS, ProductType::GrenadeLauncher},
    {UpgradeModifierType::CROSSBOW_MULTI_DAMAGE_ARROW, ProductType::Crossbow},
};

/// The sum of the values of the shop's items of one class.
template <class Item>
float OnSale(const MapCollections& location) {
    // Adds values and doesn't count items: two hires worth 1 and 2 give 3. Without an item of the
    // class the sum is 0.
    float sum = 0;
    for (const auto& offer : location.UpgradeItem.Upgrades)
        sum += dynamic_cast<const Item*>(offer.Item.get()) ? offer.Item->Value : 0;
    return sum;
}

/// The drawing, not the file's name, so that a copied file doesn't pass for a new picture.
std::string PictureOf(const UpgradeItemBase& item) { return item.Icon->svg.empty() ? item.Icon->name : item.Icon->svg; }

// The distance from a goal at which this character's walk may end, used below as the tolerance for
// reaching a station.
float StopDistanceOf(const std::string& character) {
    return Assets::Get<UnitEngineConfig>("characters/" + character + "/walk").StopDistance;
}

/// How near to `goal` somebody can get who sets out from `start`.
float NearestApproach(const Vector3& start, const Vector3& goal) {
    // The path's last corner is taken as the place where the walk ends, which may be short of the
    // goal. Without a path the walker stays at the start. Height doesn't count in the distance.
    NavPath path;
    return Vector3Extensions::GetDistanceXZ(NavMesh::CalculatePath(start, goal, path) ? path.corners.back() : start,
                                            goal);
}

/// Walks the shipped locations. `CheckAssets` has seen to it that their references resolve and their recipes have mines.
class Campaign : public GameTest {
protected:
    Campaign() { KeepThePeace(); }

    /// Starts each location afresh, and calls `check` in it.
    void InEachLocation(const std::function<void(const MapCollections&)>& check) {
        const LevelConfig level = LoadMainConfig().Level;
        // The counter is a member because `BuildEverything` needs to know which location to save
        // and restart.
        for (_index = 0; _index < level.LocationCount(); ++_index) {
            SCOPED_TRACE(level.Location(_index).Folder);
            // Must come before the check, which looks up objects in the running location.
            StartAt(_index);
            check(level.Location(_index));
        }
    }

    /// Starts the location again, with every zone and mine standing.
    void BuildEverything() {
        // Call this from within a location's check, and before looking up objects, since the
        // location is started again at the end.
        GameStateData save = SaveAtLocation(_index);
        LocationData& saved = save.Locations[_index];
        // The running location tells how many entries the save needs: one for each zone, opened at
        // level 1 and with its table active. The mines below are filled in the same way.
        saved.StoreData.Zones.assign(
            FindAll<ProductZone>().size(),
            {.Level = 1, .IsOpened = true, .TableStatus = {static_cast<int>(CraftProductTable::State::Active)}});
        saved.ProductionData.Mines.assign(FindAll<ResourceSourceBase>().size(), {.Level = 1, .IsOpened = true});
        Start(save);
    }

    // Each is 0 when the location has no such thing.
    int TopLevelOf(ProductType product) const { return TopLevel(&ProductZone::MyProduct, product); }
    int TopLevelOf(MineralResourceType resource) const { return TopLevel(&ResourceSourceBase::ResourceType, resource); }

    /// The most that a quest could ask for here.
    int LimitOf(const QuestItemBase& quest, const MapCollections& location) const {
        // Stands for no limit, as no rounded quest value can exceed it.
        constexpr int ANY = std::numeric_limits<int>::max();
        if (const auto* levelUp = dynamic_cast<const FactoryLevelUpQuest*>(&quest))
            return TopLevelOf(levelUp->Product);
        if (const auto* levelUp = dynamic_cast<const MineLevelUpQuest*>(&quest))
            return TopLevelOf(levelUp->Resource);
        // Opening happens once, so the limit is 1 where the zone exists and 0 where it doesn't.
        if (const auto* open = dynamic_cast<const OpenFactoryQuest*>(&quest))
            return std::min(TopLevelOf(open->Product), 1);
        // Any number can be crafted in time, provided that a zone makes the product.
        if (const auto* craft = dynamic_cast<const CraftProductQuest*>(&quest))
            return TopLevelOf(craft->Product) > 0 ? ANY : 0;
        if (quest.Type() != LevelQuestType::KILL_ENEMY)
            return ANY;

        // A kill counts for one quest only.
        int zombies = 0;
        for (const Wave& wave : location.BattleField.Waves)
            for (const WaveFrame& frame : wave.Frames)
                zombies += frame.Count;
        // What the other kill quests take is subtracted. With 100 zombies and other quests for 30
        // and 20, this one may ask for 50.
        for (const auto& other : location.Quest.Quests)
            if (other.Item.get() != &quest && other.Item->Type() == LevelQuestType::KILL_ENEMY)
                zombies -= RoundToInt(other.Item->Value);
        return zombies;
    }

private:
    template <class Zone, class Key>
    int TopLevel(Key (Zone::*keyOf)() const, Key key) const {
        const std::vector<Zone*> zones = FindAll<Zone>();
        // The getter serves as the projection, so one template searches both zones by product and
        // mines by resource. The first match decides.
        const auto zone = std::ranges::find(zones, key, keyOf);
        return zone == zones.end() ? 0 : (*zone)->MaxLevelUp();
    }

    // The location that `InEachLocation` is visiting.
    int _index = 0;
};

// Collects what the locations use between them and compares it with the enums only after the last
// one, as no single location has to offer everything.
TEST_F(Campaign, UsesEverythingThatTheGameHas) {
    std::set<ProductType> products;
    std::set<MineralResourceType> resources;
    std::set<EvilUnitSubtype> zombies;
    std::set<UpgradeItemType> goods;
    std::set<UpgradeModifierType> modifiers;
    std::set<LevelQuestType> quests;
    std::set<SkillType> skills;
    InEachLocation([&](const MapCollections& location) {
        for (const ProductZone* zone : FindAll<ProductZone>()) {
            products.insert(zone->MyProduct());
            for (const ResourceAmount& need : zone->ResourcesForProduction())
                resources.insert(need.Resource);
        }
        // The waves are read from the configuration, so no battle has to be played.
        for (const Wave& wave : location.BattleField.Waves)
            for (const WaveFrame& frame : wave.Frames)
                zombies.insert(frame.Enemy.Subtype);
        for (const auto& offer : location.UpgradeItem.Upgrades) {
            goods.insert(offer.Item->ItemType());
            if (const auto* modifier = dynamic_cast<const UpgradeModifierBase*>(offer.Item.get()))
                modifiers.insert(modifier->ModifierType());
        }
        for (const auto& quest : location.Quest.Quests)
            quests.insert(quest.Item->Type());
        // A skill that is switched off doesn't count as used.
        for (const auto& skill : location.Skill.Skills)
            if (skill.IsActive)
                skills.insert(skill.Item->Type());
    });

    // Defenders only fetch when they are unarmed, so nobody would use ammunition.
    for (const ProductType product : EnumValues<ProductType>())
        EXPECT_EQ(products.contains(product), ProductExtensions::IsWeapon(product)) << EnumName(product);
    // The set must hold every value of the enum, so a new resource that no zone needs fails here.
    // The zombies and modifiers are held to the same rule.
    EXPECT_THAT(resources, IsSupersetOf(EnumValues<MineralResourceType>()));
    EXPECT_THAT(zombies, IsSupersetOf(EnumValues<EvilUnitSubtype>()));
    // Only the three hires are required by name; modifiers are checked one by one below.
    EXPECT_THAT(goods,
                IsSupersetOf({UpgradeItemType::BUY_MINER, UpgradeItemType::BUY_SELLER, UpgradeItemType::BUY_SURVIVOR}));
    EXPECT_THAT(modifiers, IsSupersetOf(EnumValues<UpgradeModifierType>()));
    // Counts the different kinds and doesn't name them, so the number must change when the
    // campaign gains or loses a kind of quest. The same goes for the skills.
    EXPECT_THAT(quests, SizeIs(6));
    EXPECT_THAT(skills, SizeIs(2));
}

// Looks in each location for things that the player could buy, dig or be asked for in vain.
TEST_F(Campaign, EveryPurchaseIsOfUseAndEveryQuestCanBeCompleted) {
    // A kind of work with no entry is never sped up, and a quest to use the boost may then mean nothing.
    const std::vector<LocalBuster> boosters = LoadMainConfig().Boosters.LocalBoosters;
    for (const LocalBoosterType type : EnumValues<LocalBoosterType>())
        EXPECT_NE(std::ranges::find(boosters, type, &LocalBuster::Type), boosters.end()) << EnumName(type);

    InEachLocation([&](const MapCollections& location) {
        // Asked right after the start, before anything is built: if a mine for the first zone's
        // product were still closed, the player couldn't begin to produce.
        for (const ResourceAmount& need : Find<ProductZone>().ResourcesForProduction())
            EXPECT_TRUE(GetInLocation<IProductionManagerInfo>().IsMineOpened(need.Resource))
                << "the first weapon needs " << EnumName(need.Resource);
        // Gathers the resources that some zone here uses; a mine for any other would yield nothing
        // of use.
        std::set<MineralResourceType> needed;
        for (const ProductZone* zone : FindAll<ProductZone>())
            for (const ResourceAmount& need : zone->ResourcesForProduction())
                needed.insert(need.Resource);
        for (const ResourceSourceBase* mine : FindAll<ResourceSourceBase>())
            EXPECT_THAT(needed, Contains(mine->ResourceType()));

        // The survivors at the start and all those on sale must each find an attack point. A base
        // of 4 with hires worth 3 needs at least 7.
        EXPECT_LE(location.SurvivorSpawner.BaseSurvivorCount + RoundToInt(OnSale<BuySurvivorUpgrade>(location)),
                  std::ssize(GetInLocation<IMapController>().AttackPoints()));
        for (const auto& offer : location.UpgradeItem.Upgrades) {
            const UpgradeItemBase& item = *offer.Item;
            EXPECT_TRUE(item.Icon && !item.Title.empty() && !item.Description.empty() && item.Value > 0) << offer.ID;
            const auto* modifier = dynamic_cast<const UpgradeModifierBase*>(&item);
            // An upgrade for a weapon is wasted where no zone makes that weapon, which shows as a
            // top level of 0.
            if (modifier && WEAPON_OF_MODIFIER.contains(modifier->ModifierType()))
                EXPECT_GT(TopLevelOf(WEAPON_OF_MODIFIER.at(modifier->ModifierType())), 0) << item.Title;
        }

        for (const auto& quest : location.Quest.Quests) {
            // Together the two bounds also catch a missing zone or mine: its limit is 0, while the
            // value must be at least 1.
            EXPECT_GE(quest.Item->Value, 1) << quest.Item->Title;
            EXPECT_LE(RoundToInt(quest.Item->Value), LimitOf(*quest.Item, location)) << quest.Item->Title;
        }
        // A checkpoint is an index into the waves, so one equal to their number is already out of
        // range.
        for (const int checkpoint : location.BattleField.CheckPoints)
            EXPECT_LT(checkpoint, std::ssize(location.BattleField.Waves));

        // Each seller item hires one, whatever its value, and a full store refuses the rest.
        const auto sellerItems = std::ranges::count_if(location.UpgradeItem.Upgrades, [](const auto& offer) {
            return offer.Item->ItemType() == UpgradeItemType::BUY_SELLER;
        });
        auto& store = GetInLocation<IStoreInfo>();
        // Hires until the store refuses, to learn its room. This changes the store, so it comes
        // last in the check.
        int room = 0;
        for (; store.IsCanBuySeller(); ++room)
            store.TryBuySeller();
        EXPECT_LE(sellerItems, room) << "seller items for a store with room for " << room;
    });
}

// Compares the hires of all locations with each other, through one map that outlives the loop.
// Only the configuration is read; no location is started.
TEST_F(Campaign, EveryHireHasAFaceOfItsOwn) {
    std::map<std::string, std::string> hireOfFace;
    const LevelConfig level = LoadMainConfig().Level;
    for (int index = 0; index < level.LocationCount(); ++index)
        for (const auto& offer : level.Location(index).UpgradeItem.Upgrades) {
            const UpgradeItemBase& item = *offer.Item;
            const UpgradeItemType type = item.ItemType();
            if (type != UpgradeItemType::BUY_MINER && type != UpgradeItemType::BUY_SELLER &&
                type != UpgradeItemType::BUY_SURVIVOR)
                continue;
            // Has to stop the test, because `PictureOf` dereferences the icon.
            ASSERT_TRUE(item.Icon) << item.Title;
            // A picture that is already known leaves the map as it was, so `first` still holds the
            // earlier title and the message can name both hires.
            const auto [first, isNew] = hireOfFace.try_emplace(PictureOf(item), item.Title);
            EXPECT_TRUE(isNew) << item.Title << " has the face of " << first->second << ": " << item.Icon->name;
        }
}

// A hire and an upgrade, or two upgrades of one kind, are told apart by their pictures as well as their titles.
TEST_F(Campaign, NoTwoRowsOfAShopShareAPicture) {
    const LevelConfig level = LoadMainConfig().Level;
    for (int index = 0; index < level.LocationCount(); ++index) {
        SCOPED_TRACE(level.Location(index).Folder);
        // A new map for each location: two different shops may use the same picture.
        std::map<std::string, std::string> rowOfPicture;
        for (const auto& offer : level.Location(index).UpgradeItem.Upgrades) {
            const UpgradeItemBase& item = *offer.Item;
            ASSERT_TRUE(item.Icon) << item.Title;
            const auto [first, isNew] = rowOfPicture.try_emplace(PictureOf(item), item.Title);
            EXPECT_TRUE(isNew) << item.Title << " has the picture of " << first->second << ": " << item.Icon->name;
        }
    }
}

// A player reads the shop from the top, and what they can afford first is at the top.
TEST_F(Campaign, EachShopListsItsRowsCheapestFirst) {
    InEachLocation([&](const MapCollections& location) {
        // Opens the real menu, so that the rows are checked as the interface builds them and not
        // as the configuration lists them.
        Tap(GetInLocation<IHudButtonsController>().UpgradeMenuButton());
        Play(0.5f);
        // Holds the prices in the order in which the rows are found; each row is matched to its
        // offer by its ID.
        std::vector<int> prices;
        for (const UpgradeViewItem* row : FindAll<UpgradeViewItem>())
            prices.push_back(
                std::ranges::find(location.UpgradeItem.Upgrades, row->ID(), &UpgradeItemConfig::Element::ID)->Price);
        // An empty or cut-off list could still be sorted, so the number of rows is checked as
        // well.
        EXPECT_EQ(prices.size(), location.UpgradeItem.Upgrades.size()) << "rows in the open shop";
        // Equal prices may stand side by side.
        EXPECT_TRUE(std::ranges::is_sorted(prices)) << fmt::format("{}", fmt::join(prices, " "));
    });
}

// Measures how near a walker gets to each place of work when every building is up and takes its
// room. It also checks the fence from both sides: nobody may get round it, and the zombies must be
// able to get to it.
TEST_F(Campaign, EveryStationCanBeReachedInAFullyBuiltBase) {
    // A hopper may be this far from the end of the path, where other stations allow only the
    // walker's own stopping distance.
    constexpr float TOSS_DISTANCE = 3;
    constexpr float ZOMBIE_EXIT_Z = -30;
    // The paths to the stations start here, just inside the gate; the point's mirror image at z =
    // 1 is used as the outside.
    const Vector3 insideGate{0, 0, -1};
    InEachLocation([&](const MapCollections&) {
        // Comes first, since the lookups below must find the objects of the restarted location.
        BuildEverything();
        const auto expectInReach = [&](const Vector3& goal, float distance, std::string_view name) {
            EXPECT_LE(NearestApproach(insideGate, goal), distance) << name << " at " << goal.x << ", " << goal.z;
        };
        // Each station is judged by the stopping distance of the character that uses it, so a
        // change to one walk configuration can fail the stations of that role alone.
        const float miner = StopDistanceOf("miner");
        const float seller = StopDistanceOf("seller");
        const float survivor = StopDistanceOf("survivor");

        // Work points are recognised by the start of their names among the mine's direct children.
        // One that is renamed or nested deeper would go unchecked.
        for (const ResourceSourceBase* mine : FindAll<ResourceSourceBase>())
            for (const Transform* place : mine->GetTransform().Children())
                if (place->Object().Name().starts_with("WORK_POINT"))
                    expectInReach(place->Position(), miner, "a work point");
        for (const ProductionMachine* machine : FindAll<ProductionMachine>())
            expectInReach(machine->StartConveyerPoint(), TOSS_DISTANCE, "a hopper");
        for (const CraftProductTable* table : FindAll<CraftProductTable>())
            expectInReach(table->SlotPosition(), seller, "a table");
        // The counter needs a free place on both sides, one for the seller and one for the
        // customer.
        for (const ProductDispensingPoint* place : FindAll<ProductDispensingPoint>()) {
            expectInReach(place->SellerPoint(), seller, "the counter's back");
            expectInReach(place->CustomerPoint(), survivor, "the counter's front");
        }

        const IMapController& map = GetInLocation<IMapController>();
        const BattleFieldNavigationSettings& areas = map.NavigationAreaSettings();
        for (const IAttackPoint* point : map.AttackPoints()) {
            expectInReach(point->MyPosition(), survivor, "an attack point");
            // Or the zombies would hunt the survivors, who can't die, and leave the fence alone.
            EXPECT_LT(point->MyPosition().z, areas.AttackArea.Min().z);
            // Both reaches are measured along z from 0. A weapon with a range of 12 at a point
            // with z = -2 gets to 10, so the stone's range must be below 10.
            for (const auto& [type, weapon] : WeaponsConfig::Get().Weapons)
                EXPECT_GT(point->MyPosition().z + weapon.AttackRange, WeaponsConfig::Get().StoneRange)
                    << "a stone outranges " << EnumName(type);
        }
        // The entry point is only known once a survivor has spawned, so survivors are spawned
        // until one has appeared on each side of x = 0. The first on each side is checked, and the
        // loop ends only when both have come up.
        for (std::set<bool> sides; sides.size() < 2;) {
            const Vector3 entry = GetInLocation<IWarriorsSpawner>().SpawnSurvivor().MyPosition();
            if (sides.insert(entry.x < 0).second)
                expectInReach(entry, survivor, "an entry");
        }

        const Vector3 outsideGate = -insideGate;
        // The two points are 2 apart. A path from outside that ends within 1 of the inner one
        // would mean that the fence has a gap.
        EXPECT_GT(NearestApproach(outsideGate, insideGate), 1) << "there is a way round the fence";
        // The spawner's children are the places where its paths begin; each must lead almost
        // exactly to the gate.
        for (const Transform* point : Find<EnemyWaveSpawner>().GetTransform().Children())
            EXPECT_LE(NearestApproach(point->Position(), outsideGate), 0.1f);
        // There must be walkable ground within 2 of this point.
        EXPECT_TRUE(NavMesh::SamplePosition({0, 0, ZOMBIE_EXIT_Z}, 2));
    });
}

// Compares the length of each attack clip with the shortest cooldown that upgrades and the battle
// boost can bring about together. It needs only configuration and assets, so it does without the
// fixture.
TEST(CampaignWeapons, EveryShotIsOverBeforeItsShortestCooldown) {
    using enum WeaponType;
    const MainConfig config = LoadMainConfig();
    const LocalBuster& boost =
        GetFirst(config.Boosters.LocalBoosters, &LocalBuster::Type, LocalBoosterType::SURVIVOR_BATTLE_SPEED_UP);
    // The gun upgrades of one shop add up, and the location with the largest sum sets the worst
    // case.
    float quickestDraw = 0;
    for (const MapCollections& location : config.Level.Maps)
        quickestDraw = std::max(quickestDraw, OnSale<GunAttackSpeedUpgrade>(location));

    // The other weapons don't wait for an animation.
    for (const auto& [type, clip] : {std::pair{GUN, "PistolShot"},
                                     {SHOTGUN, "ShotgunBlast"},
                                     {CROSSBOW, "ShotgunBlast"},
                                     {SAW_THROWER, "ShotgunBlast"},
                                     {GRENADE, "Throw"},
                                     {MOLOTOV_COCKTAIL, "Throw"},
                                     {AXE, "Throw"}}) {
        // Only the gun has an upgrade that shortens its cooldown. A cooldown of 1 with upgrades
        // worth 0.3 falls to 0.7, and a boost of 2 halves that to 0.35, which the clip must stay
        // below.
        const float cooldown = WeaponsConfig::Get().Weapons.at(type).Cooldown * (type == GUN ? 1 - quickestDraw : 1);
        EXPECT_LT(Assets::Get<AnimatorController>("human").FindClip(clip)->length, cooldown / boost.BoosterMultiplier)
            << EnumName(type);
    }
}

} // namespace
} // namespace fenceline
