/*
 * Carries out the machine gun strike. While the player aims, the strip follows the finger; once
 * activated, a coroutine takes a marker from one end of the strip to the other, with the guns
 * swinging across it and firing on a timer. Each gun aims at a target near the marker if there is
 * one and otherwise just shoots. `Init` comes first, because everything after it reads the config
 * that it stores.
 */
#include "Runtime/Gameplay/SkillSystem/Zones/MachineGunHailZone.h"

#include "Engine/Core/Waits.h"
#include "Engine/Physics/Collider.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"
#include "Runtime/Gameplay/Cameras/IGameCamera.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/IBullet.h"
#include "Runtime/Gameplay/SkillSystem/SkillItemBase.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/TimeExtensions.h"

namespace fenceline {
namespace {

constexpr float SHAKE_AMPLITUDE = 0.35f;
constexpr float SHAKE_FREQUENCY = 0.5f;
constexpr float RUN_OUT_LENGTH = 10;
constexpr float RUN_OUT_PACE = 3; ///< Times the sweep's.

} // namespace

MachineGunHailZone::MachineGunHailZone(const Authored& authored)
    : WorldSkillZoneBase(authored.view), _fireTargetZone(*authored.fireTargetZone), _gunRoot(*authored.gunRoot),
      _mainAttackPushers(authored.mainAttackPushers.begin(), authored.mainAttackPushers.end()) {}

void MachineGunHailZone::Init(IObjectResolver& resolver, const MachineGunHailSkill& config,
                              const Vector3& createPoint) {
    WorldSkillZoneBase::Init(resolver, createPoint, Vector2{config.ZoneSize});
    _config = &config;
    for (BulletPusher& pusher : _mainAttackPushers)
        pusher.SetPushSpeed(config.PushBulletSpeed);
    // `Sweep` leaves the marker active, so a zone that is used again needs it switched off here.
    _fireTargetZone.Object().SetActive(false);
}

// The last argument holds the strip at x = 0, so that only its depth follows the finger.
void MachineGunHailZone::Move(const Vector3& nextPos) { Follow(nextPos, _config->MovementSpeed, true); }

// Half the strip's depth. It bounds the swing of the guns and is also the reach of the search for
// targets.
float MachineGunHailZone::Radius() const { return _config->ZoneSize.y / 2; }

void MachineGunHailZone::Activate() { StartRoutine(Sweep()); }

Task<> MachineGunHailZone::Sweep() {
    // Half the width to each side of the local origin: a width of 20 runs from x = -10 to x = 10.
    const Vector3 end = RIGHT * (_config->ZoneSize.x / 2);
    const Vector3 start = -end;
    auto& camera = Resolver().Resolve<IGameCamera>();
    _fireTargetZone.SetLocalPosition(start);
    _fireTargetZone.Object().SetActive(true);
    camera.EnableShakeCamera(SHAKE_AMPLITUDE, SHAKE_FREQUENCY);
    AudioManager::Instance().PlayMachineGun();

    float fireTimer = 0;
    for (float progress = 0; progress < 1; co_await NextFrame()) {
        // The speed is a share of the whole run per second, not a distance: at 0.25 the sweep
        // takes four seconds, however wide the strip is.
        progress += Time::DeltaTime() * _config->MoveForwardSpeed;
        _fireTargetZone.SetLocalPosition(Lerp(start, end, progress));
        Vector3 guns = _gunRoot.LocalPosition();
        guns.z = PinPongPos(guns.z, -Radius(), Radius());
        _gunRoot.SetLocalPosition(guns);
        // Asked once a frame, so the guns fire at most once a frame, however short the cooldown.
        if (TimeExtensions::IsTimeEnd(fireTimer, _config->FireCooldown))
            Fire();
    }
    camera.DisableShakeCamera();

    // With an end at x = 10 the marker runs on to x = 20. The pace multiplies progress, not
    // distance, so after a sweep of four seconds this takes about 1.3.
    const Vector3 outOfSight = end + Normalized(end - start) * RUN_OUT_LENGTH;
    for (float progress = 0; progress < 1; co_await NextFrame()) {
        progress += Time::DeltaTime() * _config->MoveForwardSpeed * RUN_OUT_PACE;
        _fireTargetZone.SetLocalPosition(Lerp(end, outOfSight, progress));
    }
    _fireTargetZone.SetLocalPosition(start);
    // Comes last, since it gives the zone back to the pool.
    Reclaim();
}

float MachineGunHailZone::PinPongPos(float current, float min, float max) {
    const float next = current + Time::DeltaTime() * _dir * _config->MoveHorizontalSpeed;
    // The direction is set by the bound that was passed, not flipped. Say the bound is 5 and a
    // step leads to 5.2: the guns turn back, and if a shorter frame brings them only to 5.1, they
    // still head inward, where a flip would send them out again.
    if (next < min || next > max)
        _dir = next < min ? 1 : -1;
    return next;
}

void MachineGunHailZone::Fire() {
    const BulletPusher::Spawn spawn = std::bind_front(&MachineGunHailZone::SpawnBullet, this);
    for (const BulletPusher& pusher : _mainAttackPushers) {
        // Searched anew for each gun, into the same buffer. The first collider found is used,
        // which needn't be the nearest, and one without an `ITarget` counts as no target.
        const auto found = Physics::OverlapSphere(_fireTargetZone.Position(), Radius(), _config->EvilLayer, _result);
        if (ITarget* target = found.empty() ? nullptr : found.front()->Object().FindComponent<ITarget>())
            pusher.PerformAttackAccuracy(spawn, target);
        else
            pusher.PerformAttack(spawn);
    }
}

IBullet& MachineGunHailZone::SpawnBullet(const Transform& muzzle) const {
    IBullet& bullet = Resolver().Resolve<IItemGenerator>().CreateBullet(muzzle);
    // Worked out for each bullet, so a wave that begins during the sweep counts from the next
    // shot.
    bullet.SetDamage(CalculateDamage(*_config));
    return bullet;
}

} // namespace fenceline
