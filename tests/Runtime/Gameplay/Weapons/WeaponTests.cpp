#include "Content/Catalogue.h"
#include "Content/Weapons/WeaponsConfig.h"
#include "Engine/Core/Container.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/LayerCollisions.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/OverlapMeleeAttack.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/SimpleWeaponBase.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/StoneProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/FireZone.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ArrowProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Bullet.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/GrenadeShell.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/SawProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ShellCasing.h"
#include "Runtime/Gameplay/Items/Weapon/Pushers/ProjectilePusher.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponStatsModifierService.h"
#include "Runtime/Gameplay/Tag/WorldTag.h"
#include "Runtime/Gameplay/VFX/VfxItem.h"
#include "Runtime/Gameplay/VFX/VfxSpawner.h"
#include "Runtime/Services/Boosters/IGlobalBoosterService.h"
#include "Runtime/Services/Entities/UpdateEntityService.h"
#include "Runtime/Services/Factories/LocationFactory.h"
#include "Runtime/Services/Factories/PopupFactory.h"
#include "Runtime/Services/Factories/UIElementFactory.h"
#include "Runtime/Services/Factories/UnitFactory.h"
#include "Runtime/Services/Factories/VfxFactory.h"
#include "Runtime/Services/Factories/WeaponFactory.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"
#include "Runtime/Services/Modifiers/ModifiersFactory.h"
#include "Runtime/Services/Spawner/ItemGenerator.h"
#include "Support/Dummy.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// Adds the stored amount as it is, with no percentage and no limit: -0.25 under a type turns 1
// into 0.75, and a type without an entry returns the value unchanged.
struct Upgrades final : IGlobalBoosterService {
    void Init() override {}
    void Clear() override {}
    float TryModifierValue(UpgradeModifierType type, float value) const override {
        return bought.contains(type) ? value + bought.at(type) : value;
    }

    std::map<UpgradeModifierType, float> bought;
};

struct NeverPaused final : IGamePauseService {
    bool IsPaused() const override { return false; }
    void OnChangeApplicationFocus(bool) override {}
    void OnChangeApplicationPause(bool) override {}
    void Register(IPauseHandler&) override {}
    void Unregister(IPauseHandler&) override {}
};

/// The real templates, pools and physics on a bare ground. With no store, every weapon's damage is 1.
class ShootingRange : public EngineTest {
protected:
    ShootingRange() {
        // Layers and catalogue are prepared first, before the services are registered and the
        // first of them is resolved.
        SetUpLayerCollisions();
        FillCatalogue(catalogue);
        world.SetLayer(Layer::Ground);
        // Two high and centred at -1, so its top lies at y = 0, the height at which targets are
        // placed.
        world.AddComponent<BoxCollider>({.center = {0, -1, 0}, .size = {200, 2, 200}});

        services.RegisterInstance(catalogue);
        services.RegisterInstance(world.AddComponent<WorldTag>());
        // The fixture's own object is registered, so a test can change bought at any time and the
        // services will see it.
        services.RegisterInstance(upgrades).As<IGlobalBoosterService>();
        services.Register<NeverPaused>().As<IGamePauseService>();
        services.Register<CustomDI>();
        services.Register<UpdateEntityService>().As<IUpdateService>();
        services.Register<WeaponStatsModifierService>().As<IWeaponStatsModifierService>();
        services.Register<VfxSpawner>().As<IVfxSpawner>();
        services.Register<ItemGenerator>().As<IItemGenerator>();
        services.Register<PopupFactory>().As<IPopupFactory>();
        services.Register<VfxFactory>().As<IVfxFactory>();
        services.Register<UIElementFactory>().As<IUIElementFactory>();
        services.Register<LocationFactory>().As<ILocationFactory>();
        services.Register<UnitFactory>().As<IUnitFactory>();
        services.Register<WeaponFactory>().As<IWeaponFactory>();
        // Connects the engine's frames to the update service. Without this component nothing on
        // the range would forward them to it.
        world.AddComponent<Ticker>(services.Resolve<UpdateEntityService>());
        hand.SetPosition(UP * 0.7f);
    }

    IItemGenerator& Items() { return services.Resolve<IItemGenerator>(); }

    /// Loaded, in the hand and pointing along +z.
    WeaponBase& Take(WeaponType type) {
        WeaponBase& weapon = Items().CreateWeaponProduct(type, {});
        weapon.SetParentAndReset(&hand);
        // Filled to the current maximum, not the base one, so ammunition upgrades set before Take
        // are included.
        weapon.Reload(weapon.CurrentStats().MaxAmmunition);
        return weapon;
    }

    static void Fire(WeaponBase& weapon, Dummy& target) {
        // The target goes in first, since the attack itself receives no more than the position
        // where the target stands now.
        weapon.SetTarget(&target);
        weapon.PerformAttack(target.MyPosition());
    }

    template <class T>
    std::vector<T*> InPlay() {
        std::vector<T*> found;
        // Goes through every root of the scene, because an item need not hang under world.
        for (const SceneObject* root : world.GetScene().Roots())
            std::ranges::copy(root->FindAllInChildren<T>(), std::back_inserter(found));
        // Pooled items that have been returned stay in the scene as inactive objects and must not
        // count as being in play.
        std::erase_if(found, [](const T* item) { return !item->Object().IsActive(); });
        return found;
    }

    // Catalogue and upgrades are declared ahead of the container, so they are destroyed after it.
    FactoryConfig catalogue;
    Upgrades upgrades;
    Container services;
    SceneObject& world = SceneObject::Create("World");
    Transform& hand = world.AddChild("Hand").GetTransform();

private:
    struct Ticker final : Component {
        explicit Ticker(FrameListener& listener) : service(listener) {}
        void OnFrame() override { service.OnFrame(); }

        FrameListener& service;
    };
};

TEST_F(ShootingRange, EveryWeaponHurtsItsTargetNearAndFarWearsOutAndLeavesNothingBehind) {
    for (const WeaponType type : EnumValues<WeaponType>()) {
        // Once at close quarters and once at the very edge of the weapon's configured range.
        for (const float distance : {2.0f, WeaponsConfig::Get().Weapons.at(type).AttackRange}) {
            SCOPED_TRACE(fmt::format("{} at {}", EnumName(type), distance));
            WeaponBase& weapon = Take(type);
            Dummy& target = Dummy::At(FORWARD * distance);
            // Cuts the full load from Take down to 2, which keeps the loop short. Wear must become
            // total just when the last of it is gone.
            weapon.Reload(2);
            while (weapon.IsHasAmmo()) {
                EXPECT_FALSE(weapon.IsTotalWear());
                Fire(weapon, target);
                Play(0.5f);
            }
            EXPECT_TRUE(weapon.IsTotalWear());
            weapon.Reclaim();
            // Leaves time for projectiles in flight and fires on the ground to end before play is
            // checked for leftovers.
            Play(11);

            // Some weapons hurt by burning and record nothing in hits, so either kind of harm is
            // enough.
            EXPECT_GT(target.TotalDamage() + target.burn, 0);
            EXPECT_THAT(InPlay<BulletBase>(), IsEmpty());
            EXPECT_THAT(InPlay<SawProjectile>(), IsEmpty());
            EXPECT_THAT(InPlay<ProjectileBase>(), IsEmpty());
            EXPECT_THAT(InPlay<FireZone>(), IsEmpty());
            // Removed so that it cannot stand in the way of the next weapon or distance.
            target.Object().Destroy();
            Step();
        }
    }
}

TEST_F(ShootingRange, UpgradesCountFromTheNextShot) {
    WeaponBase& shotgun = Take(WeaponType::SHOTGUN);
    // Bought after the weapon was taken, so it counts only if the shot itself asks for it. Of 2.9
    // extra bullets two are fired, as fractions are cut off, and the shot still drops a single
    // casing.
    upgrades.bought[UpgradeModifierType::SHOTGUN_ADD_FIRE_BULLET] = 2.9f;
    Fire(shotgun, Dummy::At(FORWARD * 5.0f));
    EXPECT_EQ(std::ssize(InPlay<Bullet>()), shotgun.StatsBase().FireSourceCount + 2);
    EXPECT_EQ(InPlay<ShellCasing>().size(), 1u);
}

TEST_F(ShootingRange, HomingShotFollowsItsTargetButNotIntoItsNextLife) {
    Dummy& target = Dummy::At({0, 0, 8});
    WeaponBase& gun = Take(WeaponType::GUN);
    Fire(gun, target);
    Step(3);
    // Moves the target 4 to the side in mid-flight. A shot that kept its first direction would
    // miss.
    target.GetTransform().SetPosition({4, 0, 8});
    Play(1);
    EXPECT_THAT(target.hits, ElementsAre(1));

    Fire(gun, target);
    Step(3);
    // Looked up while still flying, since InPlay drops a bullet once it is inactive. The reference
    // stays good for reading its last position.
    const Bullet& bullet = *InPlay<Bullet>().at(0);
    // A new life begins elsewhere during the flight. The bullet must go on to (4, 0, 8), where the
    // old one was last seen, and not turn after the new one.
    target.Respawn({-6, 0, 20});
    Play(2);
    EXPECT_THAT(bullet.GetTransform().Position(), IsNear(Vector3(4, 0, 8), 0.35f));

    // The weapon still has the old life as its target.
    gun.PerformAttack({});
    Play(5);
    EXPECT_THAT(target.hits, ElementsAre(1));
}

TEST_F(ShootingRange, RocketBlastGrowsTowardItsRim) {
    const float radius = WeaponsConfig::Get().Rocket.ExplosionRadius;
    Dummy& centre = Dummy::At({0, 0, 6});
    // The blast grows with distance: at three quarters of the radius it deals 4 * 0.75 = 3. The
    // centre takes the direct hit of 4 and then 1 from the blast, although its distance there is
    // close to nothing.
    const Dummy& nearRim = Dummy::At({radius * 0.75f, 0, 6});
    const Dummy& outside = Dummy::At({-radius - 1, 0, 6});
    IBullet& rocket = Items().CreateGrenadeLauncherProjectile(hand);
    rocket.SetDamage(4);
    rocket.PushAccuracy({}, 30, &centre, &centre);
    Play(1);
    EXPECT_THAT(centre.hits, ElementsAre(4, 1));
    EXPECT_THAT(nearRim.hits, ElementsAre(FloatNear(3, 0.1f)));
    EXPECT_THAT(outside.hits, IsEmpty());
}

TEST_F(ShootingRange, ArrowPiercesOnlyWithTheUpgradeAndWeakensAsItGoes) {
    const std::array file{&Dummy::At({0, 0, 4}), &Dummy::At({0, 0, 6}), &Dummy::At({0, 0, 8})};
    WeaponBase& crossbow = Take(WeaponType::CROSSBOW);
    // Without the upgrade the arrow stops in the first target, so this shot adds nothing to the
    // two behind.
    Fire(crossbow, *file[0]);
    Play(2);
    upgrades.bought[UpgradeModifierType::CROSSBOW_MULTI_DAMAGE_ARROW] = 1;
    // Each body passed leaves the arrow 0.8 of its damage: 1 for the first, 0.8 for the second and
    // 0.8 * 0.8 = 0.64 for the third.
    Fire(crossbow, *file[0]);
    Play(2);
    EXPECT_THAT(file[0]->hits, ElementsAre(1, 1));
    EXPECT_THAT(file[1]->hits, ElementsAre(FloatNear(0.8f, 1e-5f)));
    EXPECT_THAT(file[2]->hits, ElementsAre(FloatNear(0.64f, 1e-5f)));
    EXPECT_THAT(InPlay<ArrowProjectile>(), IsEmpty());
}

TEST_F(ShootingRange, SawStaysLevelCutsEachOnceAndSticksInAnObstacle) {
    const std::array crowd{&Dummy::At({0, 0, 3}), &Dummy::At({0.2f, 0, 5}), &Dummy::At({-0.2f, 0, 7})};
    SceneObject& shed = world.AddChild("Shed", {0, 1, 12});
    shed.SetLayer(Layer::EvilSource);
    // Centred at z = 12 and 2 deep, so its near face is at z = 11 and the saw comes to rest just
    // short of it.
    shed.AddComponent<BoxCollider>({.size = {10, 2, 2}});

    Fire(Take(WeaponType::SAW_THROWER), *crowd[0]);
    const SawProjectile& saw = *InPlay<SawProjectile>().at(0);
    const float height = saw.GetTransform().Position().y;
    // After 2.8 s the saw is still stuck in the shed at its starting height. Half a second later
    // it must be gone.
    Play(2.8f);
    EXPECT_TRUE(saw.Object().IsActive());
    EXPECT_THAT(saw.GetTransform().Position(), IsNear(Vector3(0, height, 10.7f), 0.2f));
    // Also covers the time spent stuck, so the single hits checked below prove that no target was
    // cut twice on the way.
    Play(0.5f);
    EXPECT_FALSE(saw.Object().IsActive());
    for (const Dummy* zombie : crowd)
        EXPECT_THAT(zombie->hits, ElementsAre(1));
}

TEST_F(ShootingRange, FlamerBurnsItsSecondsThroughTheCrowdAndSpendsItsClip) {
    Dummy& front = Dummy::At({0, 0, 3});
    const Dummy& behind = Dummy::At({0.4f, 0, 5});
    WeaponBase& flamer = Take(WeaponType::FLAMER);
    // Two units of ammunition, of which the 60 updated frames below use up one.
    flamer.Reload(2);
    Fire(flamer, front);
    for (int frame = 0; frame < 60; ++frame) {
        flamer.OnUpdate();
        Step();
    }
    // Breaks the stream off. The second that follows must cost no ammunition, so about 2 - 1 = 1
    // remains.
    flamer.Restore();
    Play(1);
    EXPECT_NEAR(flamer.Ammo(), 1, 0.02f);

    Fire(flamer, front);
    Play(3);
    // Two units at a damage of 1 make 2 in all, spread over both bursts. The target behind gets as
    // much as the one in front, so the flame is neither blocked nor divided.
    EXPECT_NEAR(front.TotalDamage(), 2, 0.04f);
    EXPECT_NEAR(behind.TotalDamage(), 2, 0.04f);
    EXPECT_TRUE(flamer.IsTotalWear());
}

TEST_F(ShootingRange, ThrowAtAVeryNearTargetStaysGentle) {
    const BallisticsProjectilePusher arm{{.weaponMuzzle = &hand, .distanceOffset = -2}};
    // Around 1.3 the formula divides by nothing; the last two give it no direction to lift.
    for (const Vector3& target :
         {Vector3{0, 0, 1.3f}, Vector3{0, 0, 1.3001f}, Vector3{0, 0, 2}, Vector3{}, hand.Position()}) {
        arm.PerformAttack([&](const Transform& muzzle) -> auto& { return Items().CreateGrenadeProjectile(muzzle); },
                          target);
        // Read right after the launch. The comparison also fails for a velocity that is not a
        // number, which a division of zero by zero would give.
        EXPECT_LT(glm::length(InPlay<GrenadeShell>().at(0)->Object().GetComponent<Rigidbody>().Velocity()), 10);
        // Waits until the grenade is gone, so that at(0) finds the new one in the next round.
        EXPECT_TRUE(PlayUntil([&] { return InPlay<GrenadeShell>().empty(); }, 5));
    }
}

TEST_F(ShootingRange, FireZoneCatchesLatecomersUntilItBurnsOut) {
    Dummy& walker = Dummy::At({0, 0, 9});
    Items().CreateFireZone({}).PostInit({.FireDamagePerSecond = 7, .Radius = 2, .FireDuration = 3});
    Play(1.2f);
    EXPECT_EQ(walker.burn, 0);
    // Steps onto the rim of the radius 1.2 s after the fire was lit, so it has to be noticed by a
    // zone that is already burning.
    walker.GetTransform().SetPosition({0, 0, 2});
    Play(0.6f);
    EXPECT_EQ(walker.burn, 7);
    EXPECT_THAT(walker.hits, IsEmpty());

    // Brings the total to 1.2 + 0.6 + 1.4 = 3.2 s, just past the duration of 3. Burn is cleared
    // only then, so any new value would come from a fire that outlived its time.
    Play(1.4f);
    walker.burn = 0;
    Play(2);
    EXPECT_EQ(walker.burn, 0);
}

TEST_F(ShootingRange, BurningEffectLastsAsLongAsItsModifierAndIsReturnedOnce) {
    ModifiersFactory factory{services};
    const auto ignite = [&](Dummy& victim) {
        return factory.CreateDamageModifier(DamageModifierType::FIRE, victim, victim.GetTransform(), 6, 0);
    };
    Dummy& first = Dummy::At({});
    const std::unique_ptr<IDamageModifier> firstFire = ignite(first);
    // The flames must not run out by themselves while the modifier lives. Time alone does no harm
    // either: the single hit below comes from the one OnUpdate, 6 per second over one frame.
    Play(200);
    firstFire->OnUpdate();
    EXPECT_THAT(first.hits, ElementsAre(FloatNear(6 * FRAME, 1e-5f)));
    const VfxItem* flames = first.Object().FindInChildren<VfxItem>();
    ASSERT_NE(flames, nullptr);

    firstFire->Reclaim();
    Dummy& second = Dummy::At({});
    // The returned modifier is dropped at once, yet the flames stay on the second victim. It is
    // Reclaim that gives them back, not destruction.
    ignite(second);
    // A repeated call must do nothing. The flames now belong to the second victim and would vanish
    // from it if they were returned twice.
    firstFire->Reclaim();
    EXPECT_EQ(second.Object().FindInChildren<VfxItem>(), flames);

    EXPECT_THAT(
        [&] { factory.CreateDamageModifier(static_cast<DamageModifierType>(7), second, second.GetTransform(), 6, 0); },
        testing::ThrowsMessage<std::invalid_argument>("Type 7 not found!!!"));
    EXPECT_EQ(EnumNameOrNumber(DamageModifierType::FIRE), "FIRE");
}

TEST_F(ShootingRange, StoneFliesOverZombiesHurtsTheFenceOnceAndIsReloaded) {
    SceneObject& wall = world.AddChild("Fence", {0, 0.6f, 3});
    wall.SetLayer(Layer::Fence);
    // Reaches from the ground up to 1.2 and 7 to each side. The aim moves sideways from 0.37 to 12
    // * 0.37 = 4.44 at a height of 0.5, so every throw should meet it.
    wall.AddComponent<BoxCollider>({.size = {14, 1.2f, 0.4f}});
    const Dummy& fence = wall.AddComponent<Dummy>(UnitType::Human);
    // Stands directly below the point the stone starts from, and must not be struck by it.
    const Dummy& thrower = Dummy::At({});
    SimpleWeaponBase& weapon = Items().CreateSimpleWeapon(SimpleWeaponType::STONE, UP * 1.5f);

    for (int throws = 1; throws <= 12; ++throws) {
        EXPECT_TRUE(weapon.IsReady());
        weapon.PerformAttack({0.37f * static_cast<float>(throws), 0.5f, 3});
        Play(2);
        // A thrown stone leaves the weapon unready until Reload, however long one waits.
        EXPECT_FALSE(weapon.IsReady());
        EXPECT_EQ(fence.TotalDamage(), WeaponsConfig::Get().StoneDamage * static_cast<float>(throws));
        weapon.Reload(0);
        Step();
    }
    EXPECT_THAT(thrower.hits, IsEmpty());
    EXPECT_THAT(InPlay<StoneProjectile>(), IsEmpty());
}

TEST_F(ShootingRange, BlowLandsOnAllInReachAndBiteOnOne) {
    const std::array survivors{&Dummy::At({1, 0, 0}, UnitType::Human), &Dummy::At({-1, 0, 0}, UnitType::Human)};
    // Stands in the middle of the reach, so it is the layer mask that spares it.
    const Dummy& comrade = Dummy::At({});
    const MeleeAttackBase::Authored reach{
        .attackPoint = &hand, .radius = 1.2f, .damage = 2, .mask = LayerMask::Of(Layer::Human)};
    OverlapMeleeAttack blow{reach};
    // 2 * 2.5 = 5 is the damage expected on each survivor.
    blow.SetDamageMultiplier(2.5f);
    blow.PerformAttack();
    SpecialOverlapMeleeAttack{reach}.PerformAttack();

    EXPECT_THAT(survivors[0]->hits, ElementsAre(5));
    EXPECT_THAT(survivors[1]->hits, ElementsAre(5));
    EXPECT_THAT(comrade.hits, IsEmpty());
    // A bite is counted apart from hits. Which of the two gets it is left open, so the sum is
    // compared.
    EXPECT_EQ(survivors[0]->bites + survivors[1]->bites, 1);
}

TEST_F(ShootingRange, UpgradesChangeTheStatsOfTheirOwnWeaponOnly) {
    // A negative amount shortens the cooldown, and 10.9 extra rounds count as 10 because
    // ammunition is whole.
    upgrades.bought = {{UpgradeModifierType::GUN_ATTACK_SPEED, -0.25f},
                       {UpgradeModifierType::AXE_ADD_AMMO, 3},
                       {UpgradeModifierType::MACHINE_ADD_AMMO, 10.9f}};
    for (const WeaponType type : EnumValues<WeaponType>()) {
        SCOPED_TRACE(EnumName(type));
        const WeaponBase& weapon = Take(type);
        const int extraAmmo = type == WeaponType::AXE ? 3 : type == WeaponType::MACHINE ? 10 : 0;
        // Every weapon runs against all three upgrades at once, so one that took another's bonus
        // would fail here.
        EXPECT_EQ(weapon.Ammo(), weapon.StatsBase().MaxAmmunition + extraAmmo);
        EXPECT_EQ(weapon.CurrentStats().Cooldown, weapon.StatsBase().Cooldown - (type == WeaponType::GUN ? 0.25f : 0));
    }
}

TEST_F(ShootingRange, RadiusUpgradesReachABystander) {
    for (const auto& [type, upgrade] : {std::pair{WeaponType::GRENADE, UpgradeModifierType::GRENADE_ADD_EXP_RADIUS},
                                        {WeaponType::GRENADE_LAUNCHER, UpgradeModifierType::RPG_ADD_EXP_RADIUS},
                                        {WeaponType::SAW_THROWER, UpgradeModifierType::SAW_ADD_PROJECTILE_RADIUS}}) {
        SCOPED_TRACE(EnumName(type));
        Dummy& target = Dummy::At({0, 0, 6});
        // Stands 6 away from the target: out of reach without the upgrade, within it once 6 has
        // been added to the radius.
        const Dummy& bystander = Dummy::At({6, 0, 6});
        for (const float bought : {0.0f, 6.0f}) {
            // Replaces the whole map, so nothing from the previous round remains. Zero stands for
            // the weapon without its upgrade.
            upgrades.bought = {{upgrade, bought}};
            Fire(Take(type), target);
            Play(5);
            EXPECT_EQ(bystander.hits.size(), bought > 0 ? 1u : 0u);
        }
        target.Object().Destroy();
        bystander.Object().Destroy();
        Step();
    }
}

TEST_F(ShootingRange, MolotovUpgradeKeepsTheGroundBurning) {
    upgrades.bought[UpgradeModifierType::MOLOTOV_ADD_FIRE_DURATION] = 4;
    Dummy& target = Dummy::At({0, 0, 6});
    Fire(Take(WeaponType::MOLOTOV_COCKTAIL), target);
    ASSERT_TRUE(PlayUntil([&] { return target.burn > 0; }, 5));
    // Waits 2 s beyond the ordinary duration, when a plain fire would be out, while the upgraded
    // one has about 2 s left. Clearing burn then shows whether it still hurts.
    Play(WeaponsConfig::Get().MolotovFire.FireDuration + 2);
    target.burn = 0;
    EXPECT_TRUE(PlayUntil([&] { return target.burn > 0; }, 1));
}

TEST_F(ShootingRange, PiercingArrowHitsItsTargetEvenInLongFrames) {
    upgrades.bought[UpgradeModifierType::CROSSBOW_MULTI_DAMAGE_ARROW] = 1;
    Dummy& target = Dummy::At({0, 0, 6});
    Fire(Take(WeaponType::CROSSBOW), target);
    // Fifteen frames of 0.1 s let the arrow cover a long stretch in each step. It must neither
    // jump over the target nor hit it again while passing through.
    for (int frame = 0; frame < 15; ++frame)
        engine.Step(0.1f);
    EXPECT_THAT(target.hits, ElementsAre(1));
}

} // namespace
} // namespace fenceline
