/*
 * Handles speed and work for human characters. `InitHuman` has to come first, since moving,
 * boosting and reclaiming all use the services it resolves. The global modifier is applied to the
 * speed at each move order, while the local booster is a multiplier that stays until it is
 * switched off and also shortens boosted times.
 */
#include "Runtime/Gameplay/Characters/HumanCharacter.h"

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"
#include "Runtime/Services/Boosters/IGlobalBoosterService.h"
#include "Runtime/Services/Boosters/ILocalBoosterService.h"

namespace fenceline {

HumanCharacter::HumanCharacter(Transform& widgetPoint, const AnimComponents& animationComponent,
                               LocalBoosterType boosterType, UpgradeModifierType speedModifier)
    : CharacterBase(widgetPoint, animationComponent), _boosterType(boosterType), _speedModifier(speedModifier) {}

void HumanCharacter::InitHuman(IObjectResolver& resolver) {
    InitBase(resolver);
    _globalBoosterService = &resolver.Resolve<IGlobalBoosterService>();
    _localBoosterService = &resolver.Resolve<ILocalBoosterService>();
    _localBoosterService->Register(*this);
}

void HumanCharacter::OnReclaim() { _localBoosterService->Unregister(*this); }

float HumanCharacter::StopDistance() const { return _engine->StopDistance(); }

void HumanCharacter::MoveTo(const Vector3& destination, const Vector3& lookTarget) {
    CharacterBase::MoveTo(destination, lookTarget);
    // The modifier is asked for anew with each order, so a change to it shows from the next move.
    _engine->SetSpeedTemp(_globalBoosterService->TryModifierValue(_speedModifier, _engine->Speed()));
}

void HumanCharacter::SetWorkProgress(float progress) {
    _workProgress = progress;
    UpdateStateView();
}

Task<> HumanCharacter::WaitWorkProcess(float time, CancellationToken token) {
    ++_workCount;
    // The guard lowers the count however the coroutine ends, cancellation included, so `IsWorking`
    // doesn't stay true.
    const ScopeGuard finish{[this] { --_workCount; }};
    // With a time of 2 and 0.5 remaining, the bar shows 0.75. A time of zero skips the loop, and
    // with it the division.
    for (float remaining = time; remaining > 0;) {
        co_await NextFrame(token);
        remaining -= Time::DeltaTime();
        SetWorkProgress(1 - remaining / time);
    }
    SetWorkProgress(0);
}

void HumanCharacter::ActivateLocalBooster() {
    if (!IsRunning() || _hp.Empty())
        return;
    _isActiveBooster = true;
    HighlightEnable(true);
    _engine->SetSpeedMultiplier(_localBoosterService->GetBoosterValue(_boosterType));
}

void HumanCharacter::DeactivateLocalBooster() {
    _isActiveBooster = false;
    HighlightEnable(false);
    _engine->SetSpeedMultiplier(1);
}

// The booster value divides the time: at 2, a base of 3 seconds becomes 1.5.
float HumanCharacter::BoostedTime(float baseTime) const {
    const float multiplier = _localBoosterService->GetBoosterValue(_boosterType);
    return _isActiveBooster ? baseTime / multiplier : baseTime;
}

} // namespace fenceline
