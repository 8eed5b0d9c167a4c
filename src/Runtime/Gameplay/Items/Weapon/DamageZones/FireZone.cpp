/*
 * Runs a patch of burning ground from its lighting to its return to the pool. Init registers it
 * for updates and hides it; PostInit then stores the stats, starts the particles and sets
 * `_isAlive`, without which OnUpdate does nothing. While alive it burns whoever is within the
 * radius at regular intervals, until the fire duration is over. Reclaim stops updates and
 * particles at once, but the object goes back only after the smoke has had time to clear.
 */
#include "Runtime/Gameplay/Items/Weapon/DamageZones/FireZone.h"

#include "Engine/Core/Waits.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Runtime/Gameplay/BattleField/Targeting/IModifierTarget.h"
#include "Runtime/Services/Entities/IUpdateService.h"
#include "Runtime/Util/Extensions/TimeExtensions.h"

namespace fenceline {

namespace {

// `Damage` is dealt per check, not per second: a value of 1 makes 2 a second.
constexpr float BURN_INTERVAL = 0.5f;
// A radius of 2 gives the soft fire an emission rate of 100.
constexpr float PARTICLES_PER_UNIT_OF_RADIUS = 50;
/// Seconds that the last particles are given to die.
constexpr float SMOKE_TIME = 5;

} // namespace

void FireZone::Init(IUpdateService& updateService) {
    _updateService = &updateService;
    _updateService->AddUpdate(*this);
    _authored.vfxItem->SetActive(false);
}

void FireZone::PostInit(const FireZoneStats& stats) {
    _stats = stats;
    _timer = stats.FireDuration;
    _isAlive = true;

    const auto light = [&](ParticleSystem* particles) {
        particles->SetShapeRadius(stats.Radius);
        particles->Play();
    };
    _authored.vfxItem->SetActive(true);
    _authored.softFireParticles->SetEmissionRate(stats.Radius * PARTICLES_PER_UNIT_OF_RADIUS);
    light(_authored.softFireParticles);
    std::ranges::for_each(_authored.anotherParticles, light);
}

void FireZone::OnUpdate() {
    // Init registers the zone before PostInit brings the stats, so an update may come in between.
    if (!_isAlive)
        return;
    // Checked before the duration, so a burn that falls due in the last frame is still dealt.
    if (TimeExtensions::IsTimeEnd(_checkTargetTimer, BURN_INTERVAL))
        BurnTargets();
    if (TimeExtensions::IsTimeEnd(_timer, _stats.FireDuration))
        Reclaim();
}

void FireZone::BurnTargets() {
    const Vector3 center = GetTransform().Position();
    for (const Collider* collider : _sphere.Overlap(center, _stats.Radius, _authored.targetLayerMask)) {
        // A target that can burn takes this branch only, even if it is an `IDamageable` as well,
        // so one check never hurts it directly too.
        if (auto* flammable = collider->Object().FindComponent<IModifierTarget>())
            flammable->TryAddDamageModifier(DamageModifierType::FIRE, _stats.FireDamagePerSecond,
                                            _authored.nextDamageDelay);
        else if (auto* victim = collider->Object().FindComponent<IDamageable>())
            victim->ApplyDamage(_stats.Damage, center);
    }
}

void FireZone::Reclaim() {
    _isAlive = false;
    _updateService->RemoveUpdate(*this);
    _authored.softFireParticles->Stop();
    std::ranges::for_each(_authored.anotherParticles, &ParticleSystem::Stop);
    StartRoutine(ReturnAfterSmokeAsync());
}

Task<> FireZone::ReturnAfterSmokeAsync() {
    co_await UnscaledDelay(SMOKE_TIME);
    ReturnToPool();
}

} // namespace fenceline
