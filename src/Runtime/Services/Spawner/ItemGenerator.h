/*
 * Forwards each spawn request to the factory that handles it, and returns that factory's reference
 * untouched. Four of the six factories are also base interfaces, so their operations keep their
 * names and signatures here; popups and effects are not, and are reached through GetTextPopup and
 * CreateVFX instead. The class keeps nothing but the six references, so it asks for no order of
 * calls itself. SpawnTemplate is inherited ready-made and goes through none of the factories.
 */
#pragma once

#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

// A pure virtual operation added to one of the four inherited factory interfaces needs a forwarder
// here too, or this class turns abstract and can no longer be constructed.
class ItemGenerator final : public IItemGenerator {
public:
    // This object is itself a UI, location, unit and weapon factory, so the arguments must be
    // other objects: given itself for one of them, a forwarder would call itself without end.
    ItemGenerator(IUIElementFactory& ui, IPopupFactory& popups, ILocationFactory& location, IUnitFactory& units,
                  IVfxFactory& effects, IWeaponFactory& weapons)
        : _ui(ui), _popups(popups), _location(location), _units(units), _effects(effects), _weapons(weapons) {}

    IPopupText& GetTextPopup(const Vector3& pos, Transform& container) override { return _popups.Get(pos, container); }
    IVfxItem& CreateVFX(VFXType type, const Vector3& position, Transform* parent) override {
        // The interface takes no rotation, so an effect requested here gets a default-constructed
        // one. The parent goes on as it came, null included.
        return _effects.Get(type, position, Quaternion{}, parent);
    }

    IItemUI& GetCurrencyItem(Transform& container, CurrencyType currencyType) override {
        return _ui.GetCurrencyItem(container, currencyType);
    }
    BigProductZoneWidget& GetBigProductZoneWidget() override { return _ui.GetBigProductZoneWidget(); }
    CharacterStatusWidget& CreateCharacterStatusWidget(Transform& parent) override {
        return _ui.CreateCharacterStatusWidget(parent);
    }
    ResourceSourceWidget& GetMineWidget() override { return _ui.GetMineWidget(); }
    ProductionMachineWidget& GetProductionMachineWidget() override { return _ui.GetProductionMachineWidget(); }
    CraftTableWidget& GetCraftTableWidget() override { return _ui.GetCraftTableWidget(); }
    // The window is chosen by a runtime type id and comes back as IWindow, so a caller that needs
    // the concrete class has to cast.
    IWindow& GetWindow(TypeId type, Transform& windowsRoot) override { return _ui.GetWindow(type, windowsRoot); }
    SubmenuUpgradeViewItem& GetSubmenuUpgradeViewItem(Transform& parent) override {
        return _ui.GetSubmenuUpgradeViewItem(parent);
    }
    ResourceUIView& CreateResourceUiView(Transform& parent) override { return _ui.CreateResourceUiView(parent); }
    UpgradeViewItem& GetUpgradeViewItem(Transform& parent) override { return _ui.GetUpgradeViewItem(parent); }
    ProductDispensingPointWidget& GetProductDispensingPointWidget() override {
        return _ui.GetProductDispensingPointWidget();
    }
    QuestViewItem& CreateQuestViewItem(Transform& parent) override { return _ui.CreateQuestViewItem(parent); }
    SkillButton& CreateSkillButton(Transform& parent) override { return _ui.CreateSkillButton(parent); }
    AlertWidget& GetAlertWidget() override { return _ui.GetAlertWidget(); }
    OpenProductZoneWidget& GetOpenProductZoneWidget() override { return _ui.GetOpenProductZoneWidget(); }
    OpenResourceSourceWidget& GetOpenMineWidget() override { return _ui.GetOpenMineWidget(); }
    SkipCooldownButton& CreateSkipCooldownButton(Transform& container) override {
        return _ui.CreateSkipCooldownButton(container);
    }

    IMapController& SpawnMap(int mapIndex) override { return _location.SpawnMap(mapIndex); }
    PackedBoxController& SpawnPackedBox(const Vector3& spawnPoint) override {
        return _location.SpawnPackedBox(spawnPoint);
    }
    IProductView& CreateProduct(ProductType product, const Vector3& origin) override {
        return _location.CreateProduct(product, origin);
    }
    MineralResource& SpawnMineralResource(const Vector3& position, MineralResourceType resource) override {
        return _location.SpawnMineralResource(position, resource);
    }
    LootCoin& CreateLootCoin(const Vector3& spawnPoint) override { return _location.CreateLootCoin(spawnPoint); }
    WorldSkillZoneBase& CreateSkillZone(const Vector3& createPoint, SkillType type) override {
        return _location.CreateSkillZone(createPoint, type);
    }

    Seller& SpawnSellerCharacter(const Vector3& spawnPoint, SellerSkinType skin) override {
        return _units.SpawnSellerCharacter(spawnPoint, skin);
    }
    Survivor& SpawnSurvivorCharacter(const Vector3& position, SurvivorSkinType skin) override {
        return _units.SpawnSurvivorCharacter(position, skin);
    }
    // The only unit spawn that takes a rotation; for the others the caller gives just a position.
    Zombie& SpawnZombieCharacter(const Vector3& position, const Quaternion& rotation, EvilUnitSubtype subtype,
                                 EvilSkinType skin) override {
        return _units.SpawnZombieCharacter(position, rotation, subtype, skin);
    }
    Miner& SpawnMinerCharacter(const Vector3& position) override { return _units.SpawnMinerCharacter(position); }

    WeaponBase& CreateWeaponProduct(WeaponType type, const Vector3& origin) override {
        return _weapons.CreateWeaponProduct(type, origin);
    }
    // The casing and projectile calls take a whole Transform, so the factory can read the
    // direction of the spawn point as well as its position. Fire zones and weapon products get a
    // bare point.
    IProjectile& CreateBulletShellCasing(const Transform& spawnPoint) override {
        return _weapons.CreateBulletShellCasing(spawnPoint);
    }
    IBullet& CreateBullet(const Transform& spawnPoint) override { return _weapons.CreateBullet(spawnPoint); }
    IBullet& CreateGrenadeLauncherProjectile(const Transform& spawnPoint) override {
        return _weapons.CreateGrenadeLauncherProjectile(spawnPoint);
    }
    IProjectile& CreateGrenadeProjectile(const Transform& spawnPoint) override {
        return _weapons.CreateGrenadeProjectile(spawnPoint);
    }
    IProjectile& CreateMolotovProjectile(const Transform& spawnPoint) override {
        return _weapons.CreateMolotovProjectile(spawnPoint);
    }
    IProjectile& CreateStoneProjectile(const Transform& spawnPoint) override {
        return _weapons.CreateStoneProjectile(spawnPoint);
    }
    // Comes back as IBullet, like the arrow and the saw, while the stone and the Molotov are
    // IProjectile. Go by the return type, not by the word in the method's name.
    IBullet& CreateAxeProjectile(const Transform& spawnPoint) override {
        return _weapons.CreateAxeProjectile(spawnPoint);
    }
    FireZone& CreateFireZone(const Vector3& position) override { return _weapons.CreateFireZone(position); }
    SimpleWeaponBase& CreateSimpleWeapon(SimpleWeaponType type, const Vector3& origin) override {
        return _weapons.CreateSimpleWeapon(type, origin);
    }
    IBullet& CreateArrowProjectile(const Transform& spawnPoint) override {
        return _weapons.CreateArrowProjectile(spawnPoint);
    }
    IBullet& CreateSawProjectile(const Transform& spawnPoint) override {
        return _weapons.CreateSawProjectile(spawnPoint);
    }
    Missile& CreateMissile(const Transform& spawnPoint) override { return _weapons.CreateMissile(spawnPoint); }

private:
    // References, not owners: the factories must outlive this object, and the set is fixed once it
    // is constructed.
    IUIElementFactory& _ui;
    IPopupFactory& _popups;
    ILocationFactory& _location;
    IUnitFactory& _units;
    IVfxFactory& _effects;
    IWeaponFactory& _weapons;
};

} // namespace fenceline
