/*
 * Makes the templates for particle effects, and offers helpers that add flashes, fades and
 * highlights to a model built elsewhere. The particle files are looked up while the catalogue is
 * being filled, so a missing one is noticed then and not when the effect is first spawned. The
 * helpers put their component on the model's own object and share one configuration for each sort
 * of effect.
 */
#include "Content/Effects/EffectTemplates.h"

#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleEffect.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/Configs/HighlightVfxConfig.h"
#include "Runtime/Data/Configs/MeshVfxConfig.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"
#include "Runtime/Gameplay/VFX/DeathMeshVfx.h"
#include "Runtime/Gameplay/VFX/ObjectHighlighter.h"
#include "Runtime/Gameplay/VFX/ScreenDamageVfxController.h"
#include "Runtime/Gameplay/VFX/VfxItem.h"

namespace fenceline {
namespace {

/// An endless effect is ended by its owner alone.
constexpr float ENDLESS = std::numeric_limits<float>::infinity();

// Pairs each type with its file's name. A type without a row gets no template, and a type listed
// twice would be added twice.
constexpr std::pair<VFXType, std::string_view> EFFECT_FILES[] = {
    {VFXType::Explosion, "explosion"},
    {VFXType::AddCoin, "add_coin"},
    {VFXType::ZombieDeath, "zombie_death"},
    {VFXType::Fire, "fire"},
    {VFXType::HumanDeath, "human_death"},
    {VFXType::TurnedIntoZombie, "turned_into_zombie"},
    {VFXType::BottleShards, "bottle_shards"},
    {VFXType::BloodRed, "blood_red"},
    {VFXType::BloodGreen, "blood_green"},
    {VFXType::BloodPoolRed, "blood_pool_red"},
    {VFXType::BloodPoolGreen, "blood_pool_green"},
    {VFXType::ConstructionSpawn, "construction_spawn"},
    {VFXType::StoneMining, "stone_mining"},
    {VFXType::WoodMining, "wood_mining"},
    {VFXType::SandMining, "sand_mining"},
    {VFXType::HitTargetPoint, "hit_target_point"},
    {VFXType::StoneShards, "stone_shards"},
    {VFXType::ExplosionBig, "explosion_big"},
    {VFXType::UI_ExpCoin, "ui_exp_coin"},
    {VFXType::ConstructionSpawnSmall, "construction_spawn_small"},
};

// The returned template holds a reference to the effect, not a copy, so the effect must outlive
// it. Pass one that Assets keeps, never a temporary.
Template<VfxItem> EffectTemplate(const ParticleEffect& effect) {
    return [&effect](SceneObject& root) -> VfxItem& {
        auto& particles = root.AddComponent<ParticleSystem>({.effect = &effect});
        // An effect of 2 seconds gives its item a lifetime of 2; one without a duration gets
        // infinity, which no countdown can use up.
        return root.AddComponent<VfxItem>({&particles, effect.Duration().value_or(ENDLESS)});
    };
}

// Flash and fade both read this one file, unlike the characters, whose settings come from folders
// of their own.
const MeshVfxConfig& MeshVfx() { return Assets::Get<MeshVfxConfig>("mesh_vfx"); }

} // namespace

// Appends without clearing, so a second call on the same catalogue would double every entry.
void AddEffectTemplates(FactoryConfig& catalogue) {
    for (const auto& [type, file] : EFFECT_FILES)
        catalogue.VfxCollection.push_back({type, EffectTemplate(Assets::Get<ParticleEffect>(file))});
}

// The vignette is added while the controller's arguments are being made, so it exists before the
// controller that points to it.
void BuildScreenDamage(SceneObject& root) {
    root.AddComponent<ScreenDamageVfxController>({.vignette = &root.AddComponent<Vignette>({})});
}

// The component points to the renderer it sits beside, so the two share one object and its
// lifetime.
DamageFlashVFX& AddDamageFlash(ModelRenderer& model) {
    return model.Object().AddComponent<DamageFlashVFX>({&MeshVfx(), &model});
}

DeathMeshVfx& AddDeathFade(ModelRenderer& model) { return model.Object().AddComponent<DeathMeshVfx>({&MeshVfx()}); }

// Returns nothing, unlike the two above, so a caller that needs the highlighter has to look it up
// on the model's object.
void AddCharacterHighlight(ModelRenderer& model) {
    model.Object().AddComponent<SkinnedMeshRendererHighlighter>({&Assets::Get<HighlightVfxConfig>("highlight_vfx")});
}

} // namespace fenceline
