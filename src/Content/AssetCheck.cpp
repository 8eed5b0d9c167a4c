/*
 * Reads the authored files folder by folder, then runs the object templates once, so that the
 * names they look up are tried as well. The folders show whether each file can be read; the
 * templates show whether the names written in code and configuration lead to something. Nothing
 * here catches an error, so the first one ends the check and reaches the caller.
 */
#include "Content/AssetCheck.h"

#include "Content/Game.h"
#include "Content/UI/Hud.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/ParticleEffect.h"
#include "Engine/Rendering/Skin.h"
#include "Engine/UI/Sprite.h"
#include "Runtime/Data/Configs/AudioConfig.h"
#include "Runtime/Data/Configs/MainConfig.h"

namespace fenceline {
namespace {

// Goes by what is in the folder rather than by what the game asks for, so a file that no template
// names is read too.
template <Asset Kind>
void LoadAll(std::string_view extension = ".json") {
    for (const std::string& name : Assets::List(Kind::FOLDER, extension))
        Assets::Get<Kind>(name);
}

/// Has a template look up all that it refers to. What it builds is never woken, so nothing of the game runs.
template <class T>
void Try(const Template<T>& source) {
    // The TemplateBuild is a temporary that lasts to the end of this statement, so its root is
    // there for as long as the template is filling it.
    source(TemplateBuild{TypeOf<T>(), source != nullptr, nullptr}.Root());
}

// Takes the catalogue's lists, whose entries must split into exactly two parts, a key and a
// template. The key isn't needed here.
template <class Entry>
void Try(const std::vector<Entry>& catalogue) {
    for (const auto& [key, source] : catalogue)
        Try(source);
}

// Takes single templates and lists in any mixture: overloading picks the right Try for each
// argument, and the comma fold runs them from left to right.
template <class... Sources>
void TryEach(const Sources&... sources) {
    (Try(sources), ...);
}

// The templates are named one by one, so a new field of the catalogue goes unchecked until it is
// added here.
void TryCatalogue(const FactoryConfig& catalogue) {
    TryEach(catalogue.PopupTemplate, catalogue.VfxCollection, catalogue.Environment.PackedBoxTemplate,
            catalogue.Products, catalogue.MineralResource, catalogue.Weapons, catalogue.SimpleWeapons,
            catalogue.Loot.CoinTemplate, catalogue.SkillZones);

    const auto& humans = catalogue.Characters.Human;
    TryEach(humans.Sellers, humans.Survivors, humans.MinerTemplate, catalogue.Characters.Evils);

    const auto& shots = catalogue.Projectiles;
    TryEach(shots.BulletTemplate, shots.GrenadeLauncherProjectileTemplate, shots.ShellCasingTemplate,
            shots.GrenadeShellTemplate, shots.MolotovShellTemplate, shots.FireZoneTemplate,
            shots.StoneProjectileTemplate, shots.AxeProjectileTemplate, shots.ArrowProjectileTemplate,
            shots.SawProjectileTemplate, shots.MissileTemplate);

    const auto& ui = catalogue.UIItems;
    TryEach(ui.CurrencyItems, /* JOIN: ui.SubmenuUpgradeViewItemTemplate, */ ui.ResourceUIViewTemplate,
            ui.UpgradeViewItemTemplate, ui.QuestViewItemTemplate, ui.SkillButtonTemplate,
            ui.SkipSkillCooldownButtonTemplate);
    // A window's entry is read by member name rather than split into a key and a template, so it
    // needs its own loop.
    for (const WindowItem& window : ui.Windows)
        Try(window.WindowTemplate);

    const auto& widgets = ui.Widget;
    TryEach(widgets.OpenProductZoneWidgetTemplate, widgets.BigProductZoneWidgetTemplate,
            widgets.CharacterStatusWidgetTemplate, widgets.OpenMineWidgetTemplate, widgets.MineWidgetTemplate,
            widgets.ProductionMachineWidgetTemplate, widgets.CraftTableWidgetTemplate,
            widgets.ProductDispensingPointWidgetTemplate, widgets.AlertWidgetTemplate);
}

} // namespace

void CheckAssets() {
    LoadAll<Model>();
    LoadAll<Skin>();
    LoadAll<AnimatorController>();
    LoadAll<ParticleEffect>();
    LoadAll<SoundClip>();
    LoadAll<Sprite>(".svg");
    // A single file with a fixed name, so there is no folder to list.
    Assets::Get<AudioConfig>("audio");

    const std::unique_ptr<const MainConfig> config = Game::LoadConfig({});
    // The templates need an engine to build in. It is declared after the configuration and so
    // destroyed before it, which keeps the templates alive for as long as the engine.
    const Engine workbench{{}};
    TryCatalogue(config->Factory);
    // The HUD's builder is a plain function outside the catalogue, so it is wrapped in a Template
    // to go the same way as the others.
    TryEach(config->LoadingScreen.LoadingScreenTemplate, Template<HUDManager>{BuildHud});
    for (const MapCollections& location : config->Level.Maps)
        Try(location.MapTemplate);
}

} // namespace fenceline
