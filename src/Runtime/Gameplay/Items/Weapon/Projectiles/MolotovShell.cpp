/*
 * Turns each contact the base passes on into a fire zone, shards and a sound; disposal is left to
 * the base.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/MolotovShell.h"

#include "Runtime/Gameplay/Characters/IZombie.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/FireZone.h"
#include "Runtime/Gameplay/Items/Weapon/IWeaponStatsModifierService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void MolotovShell::OnAnyCollision(const Collision& collision) {
    const bool hasHitZombie = collision.other.Object().FindComponent<IZombie>() != nullptr;
    // On a zombie the fire starts at the zombie's own position, not at the bottle's, while the
    // shards fly from the point of contact.
    const Vector3 center = (hasHitZombie ? collision.other.GetTransform() : GetTransform()).Position();
    FireZone& fire = Resolver().Resolve<IItemGenerator>().CreateFireZone(center);
    fire.PostInit(Resolver().Resolve<IWeaponStatsModifierService>().TryModifierMolotovFireZoneStats(_stats));
    PlayVfx(VFXType::BottleShards, collision.point);
    PlaySound(PlayingClip());
}

} // namespace fenceline
