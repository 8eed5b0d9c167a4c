/*
 * Throws stones from a zombie's hand. The visibility of `_view` doubles as readiness:
 * PerformAttack hides it, and OnUpdate shows it again once the time given to Reload has run out.
 * Init and Reclaim add and remove the update, so the timer runs only while the weapon is out of
 * its pool.
 */
#include "Runtime/Gameplay/Items/SimpleWeapon/StoneWeapon.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Services/Entities/IUpdateService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

bool StoneWeapon::IsReady() const { return _view.IsActiveSelf(); }

void StoneWeapon::Init(IObjectResolver& resolver) {
    SimpleWeaponBase::Init(resolver);
    _itemGenerator = &resolver.Resolve<IItemGenerator>();
    _updateService = &resolver.Resolve<IUpdateService>();
    _updateService->AddUpdate(*this);
    _view.SetActive(true);
}

// A throw doesn't start the cool-down itself; until this is called the hand stays empty and the
// weapon not ready.
void StoneWeapon::Reload(float delay) {
    _timer = delay;
    _isCooldown = true;
}

void StoneWeapon::PerformAttack(const Vector3& targetPosition) {
    const auto spawnStone = [this](const Transform& hand) -> IProjectile& {
        IProjectile& stone = _itemGenerator->CreateStoneProjectile(hand);
        // Handed over at the throw, so a later change to the weapon's multiplier doesn't reach
        // this stone.
        stone.SetDamageMultiplier(DamageMultiplier());
        return stone;
    };
    _attackProjectileSource.PerformAttack(spawnStone, targetPosition);
    _view.SetActive(false);
}

void StoneWeapon::Reclaim() {
    // Init doesn't touch this flag, so a pending cool-down would carry over to the next holder.
    _isCooldown = false;
    _updateService->RemoveUpdate(*this);
    SimpleWeaponBase::Reclaim();
}

int StoneWeapon::InstanceID() const { return Object().Id(); }

void StoneWeapon::OnUpdate() {
    if (_timer > 0)
        _timer -= Time::DeltaTime();
    // The exchange shows the stone once per Reload. With a delay of 0.05 and frames of 0.02
    // seconds the timer goes 0.03, 0.01, -0.01, so the third update does it.
    if (_timer <= 0 && std::exchange(_isCooldown, false))
        _view.SetActive(true);
}

} // namespace fenceline
