/*
 * Carries out an attack with a firearm: bullets first, through the FireBullets hook, then the
 * casings. Aimed fire at the current target is the default, and Shotgun replaces it with a spread.
 * Minigun adds the handling of its leg.
 */
#include "Runtime/Gameplay/Items/Weapon/Kinds/Firearms.h"

#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void Firearm::OnPerformAttack(const Vector3&) {
    FireBullets(_bullets, [this](const Transform& muzzle) -> IBullet& {
        IBullet& bullet = Spawner<&IItemGenerator::CreateBullet>()(muzzle);
        // Inside the spawn callback, so it runs for each bullet and not once per attack.
        OnBulletSpawned();
        return bullet;
    });
    _casings.PerformAttack(
        [this](const Transform& port) -> IProjectile& { return Items().CreateBulletShellCasing(port); });
}

void Firearm::FireBullets(BulletPusher& pusher, const BulletPusher::Spawn& spawn) {
    pusher.PerformAttackAccuracy(spawn, CurrentTarget());
}

void Shotgun::FireBullets(BulletPusher& pusher, const BulletPusher::Spawn& spawn) {
    // Set anew before each shot, so a change in the stats counts from the next one.
    pusher.SetSourceCount(CurrentStats().FireSourceCount);
    pusher.PerformAttack(spawn);
}

void Minigun::OnUpdate() {
    // Repeated each update because the leg would otherwise turn with whatever carries it.
    if (_isLevelling)
        _leg.SetRotation({});
}

void Minigun::Prepare() {
    _leg.Object().SetActive(true);
    _isLevelling = true;
}

void Minigun::Restore() {
    _leg.Object().SetActive(false);
    _isLevelling = false;
    _leg.SetLocalRotation(_legRotation);
}

} // namespace fenceline
