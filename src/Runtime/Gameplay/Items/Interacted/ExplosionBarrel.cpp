/*
 * Sets a barrel off in two stages. The interaction plays an explosion and throws the barrel up and
 * toward the battlefield's centre; the next contact plays another, leaves a fire there and
 * destroys the barrel. `_isActive` joins the two, as OnCollisionEnter ignores contacts until
 * OnInteractAsync has set it.
 */
#include "Runtime/Gameplay/Items/Interacted/ExplosionBarrel.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Engine/Physics/Rigidbody.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/FireZone.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

Task<> ExplosionBarrel::OnInteractAsync(CancellationToken token) {
    if (_isActive)
        co_return;

    const Vector3 position = GetTransform().Position();
    const Vector3 battleField = _resolver->Resolve<CustomDI>().Resolve<IMapController>()->BattleFieldCenter();
    Vector3 scatter = Random().InsideUnitSphere();
    // Keeps the random part from pulling the barrel down: a y of -0.6 becomes 0, while 0.6 stays.
    scatter.y = Clamp01(scatter.y);
    const Vector3 direction = Normalized(scatter + Vector3Extensions::Direction(position, battleField) + UP);

    _rb->SetKinematic(false);
    _rb->AddForceAtPosition(direction * _authored.explosionForce, position);
    PlayExplosion();
    // Contacts during the frame of the push, such as with the ground the barrel stands on, must
    // not burst it.
    co_await NextFrame(token);
    _isActive = true;
}

void ExplosionBarrel::OnCollisionEnter(const Collision& collision) {
    if (!_isActive)
        return;
    PlayExplosion();
    // The fire lies at height 0 whatever was hit: a contact at (4, 1.5, 7) puts it at (4, 0, 7).
    FireZone& fire = _resolver->Resolve<IItemGenerator>().CreateFireZone({collision.point.x, 0, collision.point.z});
    fire.PostInit(
        {.Damage = _authored.damage, .FireDamagePerSecond = _authored.damagePerSecond, .Radius = _authored.fireRadius});

    // Destruction waits for the end of the frame, and a second contact must not start a second fire.
    Object().SetActive(false);
    Object().Destroy();
}

void ExplosionBarrel::PlayExplosion() const {
    _resolver->Resolve<IVfxSpawner>().PlayAnyVfx(VFXType::Explosion, GetTransform().Position(), nullptr);
}

} // namespace fenceline
