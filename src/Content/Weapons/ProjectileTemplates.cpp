/*
 * Builds the objects that weapons launch or leave behind. Each builder is given a root object,
 * hangs models, trails, colliders and sounds on it, and adds the component that drives it last,
 * since that component takes pointers to the parts. The flying shots carry only a layer mask for
 * what they hit, while the casing, grenade, molotov and stone get a collider and a rigidbody.
 * AddProjectileTemplates stores the builders as functions, so nothing is built, and no balance
 * number is read from WeaponsConfig, until one of them is called.
 */
#include "Content/Weapons/ProjectileTemplates.h"

#include "Content/Weapons/WeaponsConfig.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/StoneProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/FireZone.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ArrowProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/AxeProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Bullet.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/GrenadeShell.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Missile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/MolotovShell.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/RPGProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/SawProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ShellCasing.h"

namespace fenceline {

namespace {

// The usual target mask here. Bullets and missiles use the wider SHOT_STOPPERS instead, and stones
// are aimed at the defence.
constexpr LayerMask ZOMBIES = LayerMask::Of(Layer::Zombie);
/// A stray pellet stops at the evil source.
constexpr LayerMask SHOT_STOPPERS = LayerMask::Of(Layer::Zombie, Layer::EvilSource, Layer::Ground);

constexpr Color TRACER = Color::Hex(0xffa726);

// The tail has the head's colour at zero alpha, so the trail fades out without changing its hue.
// The pointer is what the projectiles' `trail` fields take, and it stays owned by the object.
TrailRenderer* AddTrail(SceneObject& object, float time, float width, Color color) {
    return &object.AddComponent<TrailRenderer>(
        {.time = time, .width = width, .headColor = color, .tailColor = color.WithAlpha(0)});
}

// The model gets a child of its own, so that a caller can shift, turn or scale the picture without
// moving the root's collider, trail or driving component.
SceneObject& AddModel(SceneObject& parent, std::string_view model, const Vector3& at = {}) {
    SceneObject& view = parent.AddChild("Model", at);
    view.AddComponent<ModelRenderer>(model);
    return view;
}

// Returns the object and not its particle system, because the `trailParticles` fields of the
// rocket and the missile hold an object.
SceneObject& AddParticleTrail(SceneObject& root, std::string_view effect, const Vector3& at) {
    SceneObject& trail = root.AddChild("Trail", at);
    trail.AddComponent<ParticleSystem>(effect, true);
    return trail;
}

// The model sits on the root itself, as it needs no offset or scale of its own.
Bullet& BuildBullet(SceneObject& root) {
    root.AddComponent<ModelRenderer>("projectiles/bullet").SetCastsShadow(false);
    return root.AddComponent<Bullet>({.targetLayer = SHOT_STOPPERS, .trail = AddTrail(root, 0.08f, 0.15f, TRACER)});
}

ArrowProjectile& BuildArrow(SceneObject& root) {
    // Thickened more than lengthened: 1.5 across but 1.2 along the flight. The scale is on the
    // child, so the trail on the root keeps its width of 0.12.
    AddModel(root, "projectiles/arrow").GetTransform().SetLocalScale({1.5f, 1.5f, 1.2f});
    return root.AddComponent<ArrowProjectile>(
        {.bullet = {.targetLayer = ZOMBIES, .trail = AddTrail(root, 0.12f, 0.12f, WHITE)},
         .lifeTime = 1,
         .piercingArrowModeDamageRadius = 0.5f});
}

// The pivot carries the height, the scale and the trail, and is handed over as `model`. Turning it
// swings the axe while the root goes on along its path.
AxeProjectile& BuildAxe(SceneObject& root) {
    // Raised, because it homes on its victim's feet; it spins about the middle of its handle.
    SceneObject& pivot = root.AddChild("Pivot", {0, 0.4f, 0});
    // Canted, or the camera would see only its edge.
    AddModel(pivot, "weapons/axe", {0, 0, -0.35f}).GetTransform().SetLocalRotation(AngleAxis(55, FORWARD));
    // The scale also stretches the model's offset, so the axe hangs 0.35 × 1.2 = 0.42 behind the
    // pivot. The pivot's own height of 0.4 is measured in the root's space and does not change.
    pivot.GetTransform().SetLocalScale(1.2f);
    // The trail is on the pivot, so it is drawn from the raised handle and not from the root near
    // the ground.
    return root.AddComponent<AxeProjectile>({.bullet = {.targetLayer = ZOMBIES,
                                                        .criticalDamageChance = 0.5f,
                                                        .trail = AddTrail(pivot, 0.16f, 0.25f, WHITE.WithAlpha(0.7f))},
                                             .model = &pivot.GetTransform()});
}

// Only zombies are in its mask, so neither the ground nor the evil source is a target, unlike for
// a bullet or a missile. The blast's numbers come from the config's Rocket entry, and the smoke
// starts 0.3 behind the root.
RPGProjectile& BuildRocket(SceneObject& root) {
    root.AddComponent<ModelRenderer>("projectiles/rocket");
    return root.AddComponent<RPGProjectile>(
        {.bullet = {.targetLayer = ZOMBIES,
                    .criticalDamageChance = 0.7f,
                    .sound = AddSound(root, "explosion"),
                    .trailParticles = &AddParticleTrail(root, "weapons/rocket_smoke", {0, 0, -0.3f})},
         .explosionStats = WeaponsConfig::Get().Rocket});
}

// Stops at the same layers as a bullet. It borrows the rocket's smoke effect, enlarged and moved
// further back to suit a longer model.
Missile& BuildMissile(SceneObject& root) {
    root.AddComponent<ModelRenderer>("projectiles/missile");
    SceneObject& smoke = AddParticleTrail(root, "weapons/rocket_smoke", {0, 0, -1.8f});
    // Scaling the child enlarges the smoke but does not move it: its offset of 1.8 is in the
    // root's space.
    smoke.GetTransform().SetLocalScale(2.5f);
    return root.AddComponent<Missile>({.targetLayer = SHOT_STOPPERS,
                                       .criticalDamageChance = 0.8f,
                                       .trailParticles = &smoke,
                                       .trail = AddTrail(root, 0.15f, 0.5f, TRACER)});
}

// Two nested transforms are handed over, the spinner as `model` and the mesh below it as
// `modelView`, so that each can be moved or turned on its own. The trail is on the root and
// follows neither of them.
SawProjectile& BuildSaw(SceneObject& root) {
    SceneObject& spinner = root.AddChild("Spinner");
    // This enlarges the picture only. The radius that the saw hits with is SawRadius from the
    // config, so a change to one calls for a look at the other.
    spinner.GetTransform().SetLocalScale(1.25f);
    return root.AddComponent<SawProjectile>({.model = &spinner.GetTransform(),
                                             .modelView = &AddModel(spinner, "projectiles/saw").GetTransform(),
                                             .criticalDamageChance = 0.6f,
                                             .projectileRadiusBase = WeaponsConfig::Get().SawRadius,
                                             .lifeTime = 2.5f,
                                             .targetLayer = ZOMBIES,
                                             .obstacleLayer = LayerMask::Of(Layer::EvilSource),
                                             .trail = AddTrail(root, 0.2f, 0.5f, WHITE.WithAlpha(0.6f)),
                                             .sound = AddSound(root, "zombie_squash_1")});
}

// The casing shares the projectiles' base settings but is flagged as one that does no damage. It
// has its own layer, Debris, instead of the Projectile layer of the thrown things.
ShellCasing& BuildCasing(SceneObject& root) {
    root.SetLayer(Layer::Debris);
    root.AddComponent<ModelRenderer>("projectiles/casing").SetCastsShadow(false);
    // A ball that hardly rolls: the cheapest shape there is, and soon asleep.
    root.AddComponent<SphereCollider>({.radius = 0.05f});
    // Low bounce and high friction end its movement quickly, and the angular drag of 30 stops the
    // ball from rolling away.
    root.AddComponent<Rigidbody>({.drag = 0.5f, .angularDrag = 30, .bounciness = 0.3f, .friction = 1});
    return root.AddComponent<ShellCasing>({.projectile = {.isNotDamageableProjectile = true}, .autoDestroyTime = 1.5f});
}

// The one projectile here with manual disposal; the others leave that setting at its default. The
// explosion's numbers come from the config and reach zombies only.
GrenadeShell& BuildGrenade(SceneObject& root) {
    root.SetLayer(Layer::Projectile);
    // The offset moves only the picture. The collider and the body stay centred on the root.
    AddModel(root, "weapons/grenade", {0, -0.04f, -0.06f});
    AddTrail(root, 0.25f, 0.16f, WHITE.WithAlpha(0.7f));
    root.AddComponent<SphereCollider>({.radius = 0.22f});
    // The angular drag keeps it from rolling out of the crowd that it was thrown at.
    root.AddComponent<Rigidbody>({.angularDrag = 30, .bounciness = 0.1f, .friction = 1.5f});
    return root.AddComponent<GrenadeShell>(
        {.projectile = {.disposeType = ProjectileDisposeType::Manual, .sound = AddSound(root, "explosion")},
         .explosionStats = WeaponsConfig::Get().Grenade,
         .targetLayerMask = ZOMBIES});
}

// Carries the numbers of the fire that it starts, while the zone built by BuildFireZone holds only
// the effects and the target mask.
MolotovShell& BuildMolotov(SceneObject& root) {
    root.SetLayer(Layer::Projectile);
    AddModel(root, "weapons/molotov_cocktail", {0, -0.1f, -0.05f});
    AddParticleTrail(root, "weapons/burning_rag", {0, 0.4f, 0});
    // The mask is set on this collider alone, so the grenade, which shares the Projectile layer,
    // is not affected.
    root.AddComponent<CapsuleCollider>({.radius = 0.16f, .height = 0.6f}).SetIncludeLayers(ZOMBIES);
    root.AddComponent<Rigidbody>();
    return root.AddComponent<MolotovShell>({.projectile = {.spin = {9, 0, 3}, .sound = AddSound(root, "bottle_break")},
                                            .stats = WeaponsConfig::Get().MolotovFire});
}

// One mask serves both the collider and the damage, so what the stone can touch and what it can
// hurt do not drift apart.
StoneProjectile& BuildStone(SceneObject& root) {
    constexpr LayerMask DEFENCE = LayerMask::Of(Layer::Fence, Layer::Human);
    root.SetLayer(Layer::Projectile);
    root.AddComponent<ModelRenderer>("weapons/stone");
    auto& collider = root.AddComponent<SphereCollider>({.radius = 0.3f});
    collider.SetIncludeLayers(DEFENCE);
    // A stone is meant for the fence and the people behind it. Without this, zombies standing in
    // its way could stop it.
    collider.SetExcludeLayers(ZOMBIES);
    root.AddComponent<Rigidbody>();
    return root.AddComponent<StoneProjectile>({.projectile = {.disposeVfxType = VFXType::StoneShards,
                                                              .spin = {5, 2, 0},
                                                              .sound = AddSound(root, "stone_hit")},
                                               .targetLayerMask = DEFENCE,
                                               .damage = WeaponsConfig::Get().StoneDamage});
}

// Both particle systems hang on one child, which is handed over as `vfxItem`, so the whole effect
// can be moved or switched as one. The embers and the flames are passed separately as well,
// because they go to different fields.
FireZone& BuildFireZone(SceneObject& root) {
    SceneObject& effects = root.AddChild("Effects");
    auto& embers = effects.AddComponent<ParticleSystem>("weapons/ground_embers");
    auto& flames = effects.AddComponent<ParticleSystem>("weapons/ground_fire");
    return root.AddComponent<FireZone>(
        {.vfxItem = &effects, .targetLayerMask = ZOMBIES, .softFireParticles = &flames, .anotherParticles = {&embers}});
}

} // namespace

// Replaces the whole catalogue, so whatever was set in it before is lost. A new kind of projectile
// needs its field filled here.
void AddProjectileTemplates(ProjectileItem& projectiles) {
    projectiles = {
        .BulletTemplate = BuildBullet,
        .GrenadeLauncherProjectileTemplate = BuildRocket,
        .ShellCasingTemplate = BuildCasing,
        .GrenadeShellTemplate = BuildGrenade,
        .MolotovShellTemplate = BuildMolotov,
        .FireZoneTemplate = BuildFireZone,
        .StoneProjectileTemplate = BuildStone,
        .AxeProjectileTemplate = BuildAxe,
        .ArrowProjectileTemplate = BuildArrow,
        .SawProjectileTemplate = BuildSaw,
        .MissileTemplate = BuildMissile,
    };
}

// Every call adds another AudioSource, so call it once for each sound that an object needs. The
// clip belongs to Assets and is only pointed at.
WeaponSound AddSound(SceneObject& root, std::string_view clip) {
    return {.playingClip = &Assets::Get<SoundClip>(clip), .audioSource = &root.AddComponent<AudioSource>()};
}

} // namespace fenceline
