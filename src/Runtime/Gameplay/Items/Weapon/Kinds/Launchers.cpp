/*
 * Fires the launchers and keeps the load seen on their models in step with the shots. Init shows
 * the load, and each attack hides it as the projectile is pushed. Crossbow and SawThrower then
 * start a coroutine that brings it back.
 */
#include "Runtime/Gameplay/Items/Weapon/Kinds/Launchers.h"

#include "Engine/Core/Waits.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

namespace {

constexpr float SLACK_STRING = 100;
/// The share of the cooldown after which the next saw shows.
constexpr float SAW_LOAD_SHARE = 0.7f;

} // namespace

void Launcher::Init(IObjectResolver& resolver) {
    WeaponBase::Init(resolver);
    ShowLoad(true);
}

void Launcher::ShowLoad(bool isShown) { _model.SetJointVisible(_loadJoint, isShown); }

void RPG::OnPerformAttack(const Vector3&) {
    _pusher.PerformAttackAccuracy(Spawner<&IItemGenerator::CreateGrenadeLauncherProjectile>(), CurrentTarget());
    // An RPG shows its load again only through Launcher::Init.
    ShowLoad(false);
}

void Crossbow::Init(IObjectResolver& resolver) {
    Launcher::Init(resolver);
    // A weight of 0 is the taut string, which goes with the arrow that Launcher::Init has just
    // shown.
    _model.SetBlendShapeWeight(0);
}

void Crossbow::OnPerformAttack(const Vector3&) {
    // Has to come before the routine starts: if the frame lasts as long as `_reloadTime`, the
    // routine needn't wait at all and may show the next arrow at once.
    ShowLoad(false);
    _pusher.PerformAttackAccuracy(Spawner<&IItemGenerator::CreateArrowProjectile>(), CurrentTarget());
    StartRoutine(DrawStringAsync(_reloadCts.Renew()));
}

Task<> Crossbow::DrawStringAsync(CancellationToken token) {
    // The string springs back from slack to taut; the arrow appears in the frame that it is taut.
    for (float slack = 1 - Time::DeltaTime() / _reloadTime; slack > 0; slack -= Time::DeltaTime() / _reloadTime) {
        // With a reload time of 0.5 s and frames of 0.125 s, the weights are 75, 50 and 25, then 0
        // after the loop.
        _model.SetBlendShapeWeight(slack * SLACK_STRING);
        co_await NextFrame(token);
    }
    _model.SetBlendShapeWeight(0);
    ShowLoad(true);
}

void SawThrower::OnPerformAttack(const Vector3&) {
    ShowLoad(false);
    _pusher.PerformAttack(Spawner<&IItemGenerator::CreateSawProjectile>());
    // After the last saw there is nothing to load, so the joint stays hidden.
    if (IsHasAmmo())
        StartRoutine(LoadSawAsync(_reloadCts.Renew()));
}

Task<> SawThrower::LoadSawAsync(CancellationToken token) {
    // A cooldown of 2 s shows the saw after 1.4 s.
    co_await Delay(CurrentStats().Cooldown * SAW_LOAD_SHARE, token);
    ShowLoad(true);
}

} // namespace fenceline
