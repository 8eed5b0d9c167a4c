/*
 * Runs a survivor's weapon from pickup through aiming and firing to dropping. The shared state is
 * `_weapon`, where null means empty hands. `Attack` either fires directly or starts an animation,
 * whose event then reaches `OnAnimationActionComplete` and makes the shot or throw; `_isAttack`
 * stays set in between. `UpdateWeaponState` keeps the pose, the aim and the weapon itself in step
 * with the movement.
 */
#include "Runtime/Gameplay/Characters/Survivor.h"

#include "Engine/Core/Time.h"
#include "Runtime/Data/Configs/SurvivorUnitConfig.h"
#include "Runtime/Gameplay/Characters/Components/CharacterProductHolder.h"
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"
#include "Runtime/Gameplay/Characters/View/CharacterView.h"
#include "Runtime/Gameplay/Items/ProductExtensions.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

using namespace Vector3Extensions;

namespace {

/// Degrees per second.
constexpr float MINIGUN_TURN_SPEED = 120;

// These four share one pose. A weapon that is neither listed here nor a `GUN` sets neither of the
// two pose flags.
bool IsHeldLikeShotgun(WeaponType type) {
    return type == WeaponType::SHOTGUN || type == WeaponType::MINIGUN || type == WeaponType::CROSSBOW ||
           type == WeaponType::SAW_THROWER;
}

} // namespace

bool Survivor::Holds(WeaponType type) const { return _weapon && _weapon->GetWeaponType() == type; }

bool Survivor::IsHasAmmo() const { return _weapon && _weapon->IsHasAmmo(); }

// The caller must make sure that there is a weapon in hand.
ProductType Survivor::MyCurrentWeaponProduct() const { return _weapon->Product(); }

float Survivor::AttackDistance() const {
    return _weapon ? _weapon->CurrentStats().AttackRange : _warriorConfig.AttackDistance;
}

float Survivor::AttackCooldown() const {
    return BoostedTime(_weapon ? _weapon->CurrentStats().Cooldown : _warriorConfig.AttackCooldown);
}

void Survivor::AddItem(ProductType productType) {
    _myOrder = {productType, 1};
    Equip(productType);
    UpdateStateView();
}

// A weapon is created only for empty hands; otherwise the product, ammo or not, just refills the
// one held. Ammo brought to empty hands has nothing to load and is ignored.
void Survivor::Equip(ProductType product) {
    if (!_weapon) {
        if (ProductExtensions::IsAmmo(product))
            return;
        _weapon = &_itemGenerator->CreateWeaponProduct(ProductExtensions::ProductToWeapon(product),
                                                       _defaultProductHolder->Origin());
        (ProductExtensions::IsFireWeapon(product) ? _fireWeaponProductHolder : _defaultProductHolder)
            ->SetProduct(*_weapon);
    }
    _weapon->Reload(_weapon->CurrentStats().MaxAmmunition);
}

void Survivor::CheckMyWeapon() {
    if (!_weapon || _weapon->IsHasAmmo())
        return;
    _resolver->Resolve<IPopupManager>().ShowPopup(PopupType::WORLD, MyPosition() + UP, "No ammo", WHITE);
    // While the store has ammo, an empty weapon that isn't worn out is kept for a refill.
    if (_weapon->IsTotalWear() || !_store->IsHasProduct(ProductType::Ammo))
        TryDropWeapon();
}

void Survivor::TryDropWeapon() {
    if (!_weapon)
        return;
    // The dropped copy comes first, because it takes its place and its throw from the held
    // weapon's transform, which the reset gives up.
    DropProduct(_weapon->Product(), _weapon->GetTransform());
    ResetAllProducts();
}

void Survivor::DropProduct(ProductType product, const Transform& from) {
    IProductView& dropped = CreateProduct(product);
    dropped.SetPosition(from.Position());
    dropped.StartAutoReclaimProcess(DROPPED_WEAPON_TIME);
    dropped.Drop(DropForce(from));
}

void Survivor::ResetAllProducts() {
    // `Equip` may have used either holder, so both are emptied. `_weapon` points at what they held
    // and must be cleared with them.
    _defaultProductHolder->ReclaimProduct();
    _fireWeaponProductHolder->ReclaimProduct();
    _weapon = nullptr;
}

void Survivor::UpdateWeaponState() {
    const bool isMoving = _engine->IsMove();
    // A minigun is carried on the move and aimed only when standing, so this one flag turns the
    // aim off and the carrying pose on.
    const bool isLugging = isMoving && Holds(WeaponType::MINIGUN);
    TryWeaponAim(isLugging);
    // The pose follows the weapon in hand, not the order the survivor came with: a survivor who has picked up another
    // kind, or dropped an empty one, would otherwise hold it the wrong way or aim empty hands.
    _characterAnimator->SetIsGun(Holds(WeaponType::GUN));
    _characterAnimator->SetIsShotgun(_weapon && IsHeldLikeShotgun(_weapon->GetWeaponType()));
    _characterAnimator->SetCarryMachineGunState(isLugging);
    if (!_weapon)
        return;

    _weapon->OnUpdate();
    if (isMoving)
        _weapon->Restore();
    else
        _weapon->Prepare();
    if (Holds(WeaponType::MINIGUN))
        _viewProvider.RotateFireWeaponTargetBetweenHands(isMoving);
}

void Survivor::TryWeaponAim(bool isLugging) {
    const bool hasFireWeapon = _weapon && ProductExtensions::IsFireWeapon(_weapon->Product());
    _viewProvider.SetWeaponAim(hasFireWeapon && !isLugging ? 1 : 0);
    if (hasFireWeapon)
        _viewProvider.SetHandTargetByWeaponType(_weapon->GetWeaponType());
}

/// The minigun stays on its stand, and the gunner shuffles round it.
void Survivor::TurnAboutWeapon(const Vector3& target) {
    StopMoveFull();
    Transform& body = GetTransform();
    const Vector3 pivot = _weapon->Center();
    const Quaternion facing = _view->LookDirection();
    const Quaternion wanted = DirToQuaternion(target - pivot);
    const Quaternion turned = RotateTowards(facing, wanted, MINIGUN_TURN_SPEED * Time::DeltaTime());
    // Undoing the old facing and applying the new one turns the body's offset from the pivot by
    // this frame's step alone, so the gunner keeps the same distance from the gun. At 60 frames
    // per second the step is at most 120 / 60 = 2 degrees.
    body.SetPosition(pivot + turned * glm::conjugate(facing) * (body.Position() - pivot));

    // The sign tells which side the target lies on, and the value falls to zero as the facing
    // lines up, so the sidestepping ends with the turn.
    const float sidestep = AngleBetween(facing, wanted) * glm::dot(turned * RIGHT, Direction(pivot, target));
    _characterAnimator->SetMovingPrm(0, std::clamp(sidestep, -1.0f, 1.0f));
    _view->ManualRotateView(turned * FORWARD);
}

// Needs a weapon in hand. The target's position is stored because a throw happens later, at the
// animation's event, and aims at where the target stood now.
void Survivor::Attack(ITarget& target) {
    _lastTargetPosition = target.MyPosition();
    LookTo(_lastTargetPosition);
    _weapon->SetTarget(&target);

    // An animation with an event makes the shot or the throw. The others are fired from here.
    _isAttack = true;
    switch (_weapon->GetWeaponType()) {
    // The cases that return leave `_isAttack` set until the animation reports its end.
    case WeaponType::GUN: return _characterAnimator->AttackGunFire();
    case WeaponType::SHOTGUN:
    case WeaponType::CROSSBOW:
    case WeaponType::SAW_THROWER: return _characterAnimator->AttackShotgunFire();
    case WeaponType::GRENADE:
    case WeaponType::MOLOTOV_COCKTAIL:
    case WeaponType::AXE: return _characterAnimator->AttackThrowing();
    case WeaponType::GRENADE_LAUNCHER:
    case WeaponType::MACHINE:
    case WeaponType::FLAMER: _weapon->PerformAttack({}); break;
    case WeaponType::MINIGUN:
        // On the move the minigun doesn't fire, and the attack is over at once.
        if (!_engine->IsMove()) {
            _characterAnimator->AttackMachineGunFire();
            _weapon->PerformAttack({});
        }
        break;
    }
    // Reached only by the cases that break: no animation event has to end their attack.
    _isAttack = false;
}

void Survivor::TargetFarStopAttack() {
    if (!Holds(WeaponType::FLAMER))
        return;
    _weapon->Restore();
    _isAttack = false;
}

void Survivor::OnAnimationActionComplete(AnimationActionType type) {
    switch (type) {
    case AnimationActionType::ATTACK_FIRE:
        // The weapon may have been dropped since the animation began, so the event can find empty
        // hands.
        if (_weapon)
            _weapon->PerformAttack({});
        break;
    case AnimationActionType::ATTACK_THROWING:
        if (_weapon)
            _weapon->PerformAttack(_lastTargetPosition);
        // The last one thrown leaves nothing to hold, so the hands are emptied without the dropped
        // copy that `TryDropWeapon` would make.
        if (!IsHasAmmo())
            ResetAllProducts();
        break;
    case AnimationActionType::ATTACK_END:
    case AnimationActionType::DAMAGE: _isAttack = false; break;
    case AnimationActionType::DIE:
        _isAttack = false;
        StartTask(KillAsync(_killCts.Token()));
        break;
    default: break;
    }
}

} // namespace fenceline
