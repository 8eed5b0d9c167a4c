/*
 * Builds the weapons that survivors and zombies hold. For a survivor's weapon, a WeaponKit sets up
 * the parts they share and then shapes them into the settings of a firearm, a launcher or a lobbed
 * weapon, which the builder passes to the weapon's component. The zombies' stick and stone do
 * without the kit and take their ranges straight from WeaponsConfig. AddWeaponTemplates reads that
 * config first and then registers the builders, which run only when a weapon is made.
 */
#include "Content/Weapons/WeaponTemplates.h"

#include "Content/Weapons/ProjectileTemplates.h"
#include "Content/Weapons/WeaponsConfig.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/StoneWeapon.h"
#include "Runtime/Gameplay/Items/Weapon/Kinds/Firearms.h"
#include "Runtime/Gameplay/Items/Weapon/Kinds/Flamer.h"
#include "Runtime/Gameplay/Items/Weapon/Kinds/Launchers.h"
#include "Runtime/Gameplay/Items/Weapon/Kinds/ThrowingWeapons.h"

namespace fenceline {

namespace {

/// Lets an item fall to the ground when it is dropped.
void AddDropBody(SceneObject& root, const Model& model) {
    // Measured on the model and applied to the root, which fits only while the model sits at the
    // root's origin.
    const Bounds bounds = model.GetBounds();
    root.SetLayer(Layer::Debris);
    // The collider is off and the body kinematic, so a carried weapon neither pushes things about
    // nor falls from the hand. Dropping it means switching both.
    root.AddComponent<BoxCollider>({.center = bounds.center, .size = bounds.Size()}).SetEnabled(false);
    root.AddComponent<Rigidbody>({.angularDrag = 1, .isKinematic = true});
}

/// What every survivor's weapon starts from: its model, its sound and its numbers, all found by its type's name.
class WeaponKit {
public:
    // `at` throws for a type with no entry. The config's check demands an entry for every weapon,
    // so a config that has loaded has them all.
    WeaponKit(SceneObject& root, WeaponType type) : _root(root), _tuning(WeaponsConfig::Get().Weapons.at(type)) {
        std::string name{EnumName(type)};
        // The names of the model and the sound follow from the enum: GRENADE_LAUNCHER becomes
        // grenade_launcher, which gives weapons/grenade_launcher and weapon_grenade_launcher.
        // Renaming an enumerator therefore means renaming its assets. The letter is taken as
        // unsigned because tolower is undefined for negative values.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        root.SetName(name);
        _model = &root.AddComponent<ModelRenderer>("weapons/" + name);
        AddDropBody(root, _model->GetModel());
        // Health is passed by itself because it belongs to WeaponTuning and not to the WeaponStats
        // below it.
        _weapon = {.statsBase = _tuning, .health = _tuning.Health, .sound = AddSound(root, "weapon_" + name)};
    }

    // Refers to the kit's own member, so it may be used only while the kit lives. BuildFlamer and
    // BuildAxe keep a named kit for that.
    const WeaponBase::Authored& Weapon() const { return _weapon; }

    /// Muzzles point along the weapon, which keeps a straight shot level.
    Transform& AddMuzzle(const Vector3& at) const { return _root.AddChild("Muzzle", at).GetTransform(); }

    // Adds a muzzle child on every call. With no flash named, no particle system is made and
    // `shotVFX` stays null. The spread has no vertical part, so a Spread of 0.1 becomes {0.1, 0,
    // 0.1} and shots stray sideways but stay level.
    BulletPusher::Authored AddPusher(const Vector3& muzzleAt, std::string_view flash = {}) const {
        Transform& muzzle = AddMuzzle(muzzleAt);
        return {.barrel = {.weaponMuzzle = &muzzle,
                           .shotVFX = flash.empty() ? nullptr : &muzzle.Object().AddComponent<ParticleSystem>(flash),
                           .spread = {_tuning.Spread, 0, _tuning.Spread}},
                .speed = _tuning.ProjectileSpeed};
    }

    // The casings leave by a port of their own, level with the muzzle but further back, turned to
    // throw them to the right, upwards and slightly backwards. Their spread of 0.25 applies to all
    // three axes, unlike that of the bullets.
    Firearm::Authored AsFirearm(const Vector3& muzzleAt) const {
        Transform& port = _root.AddChild("EjectionPort", {0.1f, muzzleAt.y, 0.2f}).GetTransform();
        port.SetLocalRotation(LookRotation({1, 1.2f, -0.2f}));
        return {.weapon = _weapon,
                .bullets = AddPusher(muzzleAt, "weapons/muzzle_flash"),
                .casings = {.barrel = {.weaponMuzzle = &port, .spread = Vector3{0.25f}}, .force = 3}};
    }

    // The joint is found by its name, so a launcher's model has to keep one called "load". The
    // model pointer outlives the kit, because the component belongs to the root.
    Launcher::Authored AsLauncher(const Vector3& muzzleAt, std::string_view flash = {}) const {
        return {.weapon = _weapon,
                .pusher = AddPusher(muzzleAt, flash),
                .model = _model,
                .loadJoint = _model->GetModel().JointIndex("load")};
    }

    // Throws from the root's origin at 45 degrees. ProjectileSpeed and Spread are not handed to
    // this pusher; it gets a distance offset instead.
    LobbedWeapon::Authored AsLobbed(float distanceOffset) const {
        return {.weapon = _weapon,
                .pusher = {.weaponMuzzle = &AddMuzzle({}), .pushDegree = 45, .distanceOffset = distanceOffset}};
    }

private:
    SceneObject& _root;
    // A reference into the loaded config and not a copy, so the kit should stay as short-lived as
    // the builders make it.
    const WeaponTuning& _tuning;
    ModelRenderer* _model = nullptr;
    WeaponBase::Authored _weapon;
};

// The kit can be a temporary, because the settings it returns point at scene objects and not at
// the kit.
WeaponBase& BuildGun(SceneObject& root) {
    return root.AddComponent<Gun>(WeaponKit{root, WeaponType::GUN}.AsFirearm({0, 0.21f, 0.6f}));
}

WeaponBase& BuildShotgun(SceneObject& root) {
    const Firearm::Authored firearm = WeaponKit{root, WeaponType::SHOTGUN}.AsFirearm({0, 0.16f, 0.93f});
    // It is held out to the right, so it is turned in to centre the pellets on what its holder faces.
    firearm.bullets.barrel.weaponMuzzle->SetLocalRotation(AngleAxis(-4, UP));
    return root.AddComponent<Shotgun>(firearm);
}

// The shot's clip is taken out of the common weapon sound and handed over as `bulletClip`. The
// audio source stays behind with no clip, so the base has no copy of the shot to play as well.
WeaponBase& BuildMachine(SceneObject& root) {
    Firearm::Authored firearm = WeaponKit{root, WeaponType::MACHINE}.AsFirearm({0, 0.17f, 0.98f});
    const SoundClip* shot = std::exchange(firearm.weapon.sound.playingClip, nullptr);
    return root.AddComponent<Machine>({.firearm = firearm, .bulletClip = shot});
}

WeaponBase& BuildMinigun(SceneObject& root) {
    // The kit is named because it must exist before the tripod is added and is used again
    // afterwards. One tripod transform serves as both the leg and the centre point.
    const WeaponKit kit{root, WeaponType::MINIGUN};
    SceneObject& tripod = root.AddChild("Tripod", {0, -0.08f, 0.55f});
    tripod.AddComponent<ModelRenderer>("weapons/minigun_tripod");
    return root.AddComponent<Minigun>({.firearm = kit.AsFirearm({0, 0.08f, 1.2f}),
                                       .leg = &tripod.GetTransform(),
                                       .centerPoint = &tripod.GetTransform()});
}

// The only launcher with a flash; the crossbow and the saw thrower leave `shotVFX` null.
WeaponBase& BuildGrenadeLauncher(SceneObject& root) {
    return root.AddComponent<RPG>(
        WeaponKit{root, WeaponType::GRENADE_LAUNCHER}.AsLauncher({0, 0.22f, 0.86f}, "weapons/backblast"));
}

WeaponBase& BuildCrossbow(SceneObject& root) {
    return root.AddComponent<Crossbow>(
        {.launcher = WeaponKit{root, WeaponType::CROSSBOW}.AsLauncher({0, 0.22f, 0.54f})});
}

WeaponBase& BuildSawThrower(SceneObject& root) {
    return root.AddComponent<SawThrower>(WeaponKit{root, WeaponType::SAW_THROWER}.AsLauncher({0, 0.17f, 0.72f}));
}

// Launches nothing: in place of a pusher it has a zone that starts at the nozzle, with its radius
// from the config and zombies as its only target. The flame is a child of the nozzle, so it can be
// scaled or turned without moving the point that the zone starts from.
WeaponBase& BuildFlamer(SceneObject& root) {
    const WeaponKit kit{root, WeaponType::FLAMER};
    Transform& nozzle = kit.AddMuzzle({0, 0.13f, 0.92f});
    SceneObject& flame = nozzle.Object().AddChild("Flame");
    flame.AddComponent<ParticleSystem>("weapons/flame_jet", true);
    return root.AddComponent<Flamer>({.weapon = kit.Weapon(),
                                      .zone = {.weaponMuzzle = &nozzle,
                                               .rayRadius = WeaponsConfig::Get().FlameRadius,
                                               .targetLayer = LayerMask::Of(Layer::Zombie)},
                                      .flameVfx = &flame.GetTransform()});
}

WeaponBase& BuildGrenade(SceneObject& root) {
    return root.AddComponent<Grenade>(WeaponKit{root, WeaponType::GRENADE}.AsLobbed(-0.5f));
}

WeaponBase& BuildMolotovCocktail(SceneObject& root) {
    return root.AddComponent<MolotovCocktail>(WeaponKit{root, WeaponType::MOLOTOV_COCKTAIL}.AsLobbed(-0.8f));
}

// Thrown from the root's origin with no flash, but with the tuned speed and spread, unlike the
// lobbed weapons.
WeaponBase& BuildAxe(SceneObject& root) {
    const WeaponKit kit{root, WeaponType::AXE};
    return root.AddComponent<Axe>({.weapon = kit.Weapon(), .pusher = kit.AddPusher({})});
}

SimpleWeaponBase& BuildStick(SceneObject& root) {
    AddDropBody(root, root.AddComponent<ModelRenderer>("weapons/stick").GetModel());
    return root.AddComponent<StickWeapon>({.attackRadius = WeaponsConfig::Get().StickRange});
}

// The model is on a child, so the view can be hidden while the weapon on the root goes on working.
// The child has no offset, which lets the drop collider on the root use the model's bounds as they
// are.
SimpleWeaponBase& BuildStone(SceneObject& root) {
    SceneObject& view = root.AddChild("View");
    AddDropBody(root, view.AddComponent<ModelRenderer>("weapons/stone").GetModel());
    return root.AddComponent<StoneWeapon>(
        {.attackRadius = WeaponsConfig::Get().StoneRange,
         .attackProjectileSource = {.weaponMuzzle = &root.GetTransform(), .distanceOffset = 0},
         .view = &view});
}

} // namespace

void AddWeaponTemplates(FactoryConfig& catalogue) {
    // Read now, so that a mistake in the file stops the program at its start and not at the first shot.
    WeaponsConfig::Get();

    // A new weapon type needs a line here as well as an entry in the config, whose check counts
    // the entries but does not look at this map.
    catalogue.Weapons = {
        {WeaponType::GUN, BuildGun},
        {WeaponType::SHOTGUN, BuildShotgun},
        {WeaponType::GRENADE, BuildGrenade},
        {WeaponType::MOLOTOV_COCKTAIL, BuildMolotovCocktail},
        {WeaponType::GRENADE_LAUNCHER, BuildGrenadeLauncher},
        {WeaponType::MINIGUN, BuildMinigun},
        {WeaponType::AXE, BuildAxe},
        {WeaponType::CROSSBOW, BuildCrossbow},
        {WeaponType::MACHINE, BuildMachine},
        {WeaponType::FLAMER, BuildFlamer},
        {WeaponType::SAW_THROWER, BuildSawThrower},
    };
    catalogue.SimpleWeapons = {{SimpleWeaponType::STICK, BuildStick}, {SimpleWeaponType::STONE, BuildStone}};
    AddProjectileTemplates(catalogue.Projectiles);
}

} // namespace fenceline
