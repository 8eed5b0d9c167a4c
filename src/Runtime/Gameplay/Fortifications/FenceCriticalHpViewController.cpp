/*
 * Drives a screen vignette from the fence's health. The change handler only sets the state and the
 * timer, while one endless task reads them and does the drawing: it pulses while active, fades
 * what is left, then idles.
 */
#include "Runtime/Gameplay/Fortifications/FenceCriticalHpViewController.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/VFX/ScreenDamageVfxController.h"

namespace fenceline {
namespace {

constexpr float IDLE_INTERVAL = 0.1f;

} // namespace

FenceCriticalHpViewController::FenceCriticalHpViewController(IObjectResolver& resolver, const IFence& fence,
                                                             IFenceViewModel& viewModel)
    : _fence(fence), _vignette(resolver.Resolve<ScreenDamageVfxController>()),
      _config(resolver.Resolve<const MainConfig>().GameVfx.ScreenDamage) {
    viewModel.CharacterChangeHpEvent.Subscribe(this, &FenceCriticalHpViewController::OnChangeHP);
    StartTask(ControlAsync());
}

void FenceCriticalHpViewController::OnChangeHP(IFenceViewModel&, HealthChange hp) {
    // With a threshold of 0.3, 25 of 100 starts the pulse and exactly 30 doesn't. Any change that
    // ends below the threshold refills the timer, even a heal.
    if (hp.current / hp.max < _config.CriticalHpThreshold) {
        _curState = State::ACTIVE;
        _timer = _config.DeactivateTime;
    }
}

Task<> FenceCriticalHpViewController::ControlAsync() {
    while (true) {
        // Checked on every pass, so a fallen fence overrides a pulse that the fatal hit has just
        // started.
        if (!_fence.IsAlive())
            _curState = State::DISABLE;

        if (IsActive()) {
            UpdateView();
            CountDown(_timer);
            co_await NextFrame();
            // Tested after the wait, so a hit during that frame can refill the timer and keep the
            // pulse going.
            if (_timer <= 0)
                _curState = State::DISABLE;
        } else if (_currentVfxValue > 0) {
            FadeOut();
            co_await NextFrame();
        } else {
            // Idle polling is coarser than a frame, so a pulse may begin about 0.1 seconds after
            // the hit.
            co_await UnscaledDelay(IDLE_INTERVAL);
        }
    }
}

void FenceCriticalHpViewController::UpdateView() {
    const float target = _isAddValue ? _config.VfxValue : 0;
    _currentVfxValue = MoveTowards(_currentVfxValue, target, Time::DeltaTime() * _config.Speed);
    // Exact equality works because MoveTowards lands on the target instead of overshooting; the
    // direction then flips.
    if (_currentVfxValue == target)
        _isAddValue = !_isAddValue;
    _vignette.SetVignetteVfxValue(_currentVfxValue);
}

void FenceCriticalHpViewController::FadeOut() {
    _currentVfxValue = MoveTowards(_currentVfxValue, 0, Time::DeltaTime() * _config.Speed);
    _vignette.SetVignetteVfxValue(_currentVfxValue);
}

} // namespace fenceline
