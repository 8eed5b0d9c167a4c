/*
 * Gathers the templates of the game's objects into one catalogue, grouped by what they are for.
 * Objects that come in variants are kept in lists and found by an enumeration value or, for
 * windows, by class; the others have a named field each. The records are plain aggregates, so the
 * order of their fields is also the order in which they are initialised.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Runtime/Gameplay/Characters/EvilUnitSubtype.h"
#include "Runtime/Gameplay/Characters/View/SellerSkinType.h"
#include "Runtime/Gameplay/Characters/View/SurvivorSkinType.h"
#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/SimpleWeaponType.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponType.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"
#include "Runtime/Gameplay/Resources/CurrencyType.h"
#include "Runtime/Gameplay/SkillSystem/SkillType.h"
#include "Runtime/Gameplay/VFX/VFXType.h"

namespace fenceline {

// Declarations are enough here, because the classes serve only as arguments of Template. This
// keeps their headers out of every file that includes the catalogue; code that works with the
// objects themselves has to include the class's own header.
class AlertWidget;
class ArrowProjectile;
class AxeProjectile;
class BigProductZoneWidget;
class Bullet;
class CharacterStatusWidget;
class CraftTableWidget;
class CurrencyItemUI;
class FireZone;
class GrenadeShell;
class LootCoin;
class Miner;
class MineralResource;
class Missile;
class MolotovShell;
class OpenProductZoneWidget;
class OpenResourceSourceWidget;
class PackedBoxController;
class PopupText;
class ProductDispensingPointWidget;
class ProductionMachineWidget;
class QuestViewItem;
class ResourceSourceWidget;
class ResourceUIView;
class RPGProjectile;
class SawProjectile;
class Seller;
class ShellCasing;
class SimpleProduct;
class SimpleWeaponBase;
class SkillButton;
class SkipCooldownButton;
class StoneProjectile;
class SubmenuUpgradeViewItem;
class Survivor;
class UIWindowBase;
class UpgradeViewItem;
class VfxItem;
class WeaponBase;
class WorldSkillZoneBase;
class Zombie;

/// An entry of a catalogue that holds a template for each member of an enumeration.
template <class Key, class T>
struct KeyedTemplate {
    // Has no default, so an entry should be written with its key: one that is default-initialised
    // holds an indeterminate value.
    Key Type;
    // The qualification is needed because the field has the same name as the class template.
    // Without it, `Template` would change its meaning within the struct, which C++ does not allow.
    fenceline::Template<T> Template;
};

using VFXFactoryItem = KeyedTemplate<VFXType, VfxItem>;
using CurrencyItem = KeyedTemplate<CurrencyType, CurrencyItemUI>;
using SellerCharacter = KeyedTemplate<SellerSkinType, Seller>;
using SurvivorCharacter = KeyedTemplate<SurvivorSkinType, Survivor>;
using ProductItem = KeyedTemplate<ProductType, SimpleProduct>;
using MineralResourceItem = KeyedTemplate<MineralResourceType, MineralResource>;
using WeaponItem = KeyedTemplate<WeaponType, WeaponBase>;
using SimpleWeaponItem = KeyedTemplate<SimpleWeaponType, SimpleWeaponBase>;
using SkillZoneItem = KeyedTemplate<SkillType, WorldSkillZoneBase>;

// Kept apart from KeyedTemplate because its key is called Subtype, so code written for the `Type`
// field of the other entries does not fit it.
struct EvilCharacter {
    EvilUnitSubtype Subtype;
    fenceline::Template<Zombie> Template;
};

struct WindowItem {
    TypeId Type; ///< The exact class of the window.
    Template<UIWindowBase> WindowTemplate;

    template <class Window>
    static WindowItem Of(Template<Window> source) {
        // The key comes from the static type of the argument, before the template is converted to
        // one of UIWindowBase and the window's class is no longer visible. Pass the template with
        // its exact type: one already converted would be filed under UIWindowBase, and a search
        // for the window's own class would miss it.
        return {TypeOf<Window>(), std::move(source)};
    }
};

struct WidgetItems {
    Template<OpenProductZoneWidget> OpenProductZoneWidgetTemplate;
    Template<BigProductZoneWidget> BigProductZoneWidgetTemplate;
    Template<CharacterStatusWidget> CharacterStatusWidgetTemplate;
    // The Mine fields hold the widgets of resource sources in general, as their types show.
    Template<OpenResourceSourceWidget> OpenMineWidgetTemplate;
    Template<ResourceSourceWidget> MineWidgetTemplate;
    Template<ProductionMachineWidget> ProductionMachineWidgetTemplate;
    Template<CraftTableWidget> CraftTableWidgetTemplate;
    Template<ProductDispensingPointWidget> ProductDispensingPointWidgetTemplate;
    Template<AlertWidget> AlertWidgetTemplate;
};

struct UIFactoryItems {
    std::vector<CurrencyItem> CurrencyItems;
    WidgetItems Widget;
    Template<SubmenuUpgradeViewItem> SubmenuUpgradeViewItemTemplate;
    Template<ResourceUIView> ResourceUIViewTemplate;
    Template<UpgradeViewItem> UpgradeViewItemTemplate;
    Template<QuestViewItem> QuestViewItemTemplate;
    Template<SkillButton> SkillButtonTemplate;
    Template<SkipCooldownButton> SkipSkillCooldownButtonTemplate;
    // Entries are best made with WindowItem::Of, which keeps the key and the template in step.
    std::vector<WindowItem> Windows;
};

struct HumanCharacters {
    std::vector<SellerCharacter> Sellers;
    std::vector<SurvivorCharacter> Survivors;
    Template<Miner> MinerTemplate;
};

struct CharactersItem {
    HumanCharacters Human;
    std::vector<EvilCharacter> Evils;
};

struct EnvironmentItem {
    Template<PackedBoxController> PackedBoxTemplate;
};

struct ProjectileItem {
    Template<Bullet> BulletTemplate;
    // Holds the RPGProjectile, not to be confused with GrenadeShell, which has a field of its own
    // below.
    Template<RPGProjectile> GrenadeLauncherProjectileTemplate;
    Template<ShellCasing> ShellCasingTemplate;
    Template<GrenadeShell> GrenadeShellTemplate;
    Template<MolotovShell> MolotovShellTemplate;
    Template<FireZone> FireZoneTemplate;
    Template<StoneProjectile> StoneProjectileTemplate;
    Template<AxeProjectile> AxeProjectileTemplate;
    Template<ArrowProjectile> ArrowProjectileTemplate;
    Template<SawProjectile> SawProjectileTemplate;
    Template<Missile> MissileTemplate;
};

struct LootItem {
    Template<LootCoin> CoinTemplate;
};

/// Every object template that the factories pool or instantiate. The first entry with a key is the one that counts.
struct FactoryConfig {
    Template<PopupText> PopupTemplate;
    std::vector<VFXFactoryItem> VfxCollection;
    UIFactoryItems UIItems;
    CharactersItem Characters;
    EnvironmentItem Environment;
    std::vector<ProductItem> Products;
    std::vector<MineralResourceItem> MineralResource;
    std::vector<WeaponItem> Weapons;
    std::vector<SimpleWeaponItem> SimpleWeapons;
    ProjectileItem Projectiles;
    LootItem Loot;
    // Keyed by SkillType, so a skill zone is looked up by the skill that it belongs to.
    std::vector<SkillZoneItem> SkillZones;
};

} // namespace fenceline
