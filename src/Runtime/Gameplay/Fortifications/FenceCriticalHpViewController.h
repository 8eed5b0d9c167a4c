#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Owner.h"

namespace fenceline {

class IFence;
class IFenceViewModel;
class ScreenDamageVfxController;
struct HealthChange;
struct ScreenDamageVfx;

/// Pulses the edges of the screen for as long as a badly hurt fence keeps being hit.
class FenceCriticalHpViewController final : public Owner, public IDisposable {
public:
    enum class State { DISABLE, ACTIVE };

    FenceCriticalHpViewController(IObjectResolver& resolver, const IFence& fence, IFenceViewModel& viewModel);

    bool IsActive() const { return _curState == State::ACTIVE; }
    void SetState(State state) { _curState = state; }
    void Dispose() override { EndLifetime(); }

private:
    void OnChangeHP(IFenceViewModel& viewModel, HealthChange hp);
    Task<> ControlAsync();
    void UpdateView();
    void FadeOut();

    const IFence& _fence;
    ScreenDamageVfxController& _vignette;
    const ScreenDamageVfx& _config;
    State _curState = State::DISABLE;
    float _timer = 0; ///< Seconds of pulsing left.
    float _currentVfxValue = 0;
    bool _isAddValue = true;
};

} // namespace fenceline
