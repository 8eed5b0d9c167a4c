/*
 * Fires once when the pointer comes down and then, if auto-click is on, counts down in `OnFrame`
 * to a run of repeats. `_currentState` ties the two together: a press sets it to `Pressed`, the
 * start timeout moves it to `AutoClick`, and a release, a hide or a disable puts it back. The
 * first press and the repeats both go through `Press`. Visibility is kept apart, in a canvas group
 * whose raycast flag also answers `IsActive`.
 */
#include "Runtime/Gameplay/UI/Elements/UIButton.h"

#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Runtime/Data/Configs/UIElementConfig.h"
#include "Runtime/Gameplay/UI/Elements/PressEffect.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {

namespace {
constexpr float FADE_DURATION = 0.1f;
}

void UIButton::OnCreate() {
    _pressEffect = &Object().GetComponent<PressEffect>();
    // The duplicate's presses enter at `Press`, past the state and timers here; a held duplicate
    // repeats by its own.
    if (_authored.duplicateButton)
        _authored.duplicateButton->PressButtonEvent.Subscribe(this, &UIButton::Press);
}

void UIButton::OnPointerDown(const PointerEvent&) {
    if (!_checkPointerPressed)
        return;
    _currentState = State::Pressed;
    _startTimer = _authored.config->Button.StartTimeout;
    Press();
}

void UIButton::OnFrame() {
    if (_currentState == State::AutoClick) {
        _autoClickTimer -= Time::DeltaTime();
        if (_autoClickTimer <= 0) {
            Press();
            // Set afresh rather than added to, so a long frame gives one press and not a burst.
            _autoClickTimer = _authored.config->Button.AutoClickTimeout;
        }
    } else if (_currentState == State::Pressed && _authored.isUseAutoClick) {
        _startTimer -= Time::DeltaTime();
        if (_startTimer <= 0)
            _currentState = State::AutoClick;
    }
}

void UIButton::Press() {
    if (_pressEffect)
        _pressEffect->OnPress();
    PressButtonEvent.Raise();
}

void UIButton::SetInteractable(bool isInteractable) {
    if (_authored.duplicateButton)
        _authored.duplicateButton->SetInteractable(isInteractable);
    if (_authored.type != ButtonType::GREEN_TO_GRAY)
        return;
    const auto& look = _authored.config->GreenToGrayButton;
    EngineButton().GetImage()->SetSprite(look.PriceButtonSprites.Get(isInteractable));
    if (_authored.buttonText)
        _authored.buttonText->SetColor(look.PriceColors.Get(isInteractable));
}

void UIButton::SetRealInteractable(bool isInteractable) {
    EngineButton().SetInteractable(isInteractable);
    // `OnPointerDown` looks at this flag and not at the engine button, so both must change
    // together.
    _checkPointerPressed = isInteractable;
}

void UIButton::Show() {
    FadeTo(1).OnComplete([this] { GetCanvasGroup().SetBlocksRaycasts(true); });
}

void UIButton::Hide() {
    // The fade comes first: it completes a running `Show`, whose completion turns presses back on. In the other order
    // a button hidden while it was still fading in would end up invisible and yet pressable.
    FadeTo(0);
    StopTakingPresses();
}

void UIButton::ShowImmediately() {
    GetCanvasGroup().SetBlocksRaycasts(true);
    GetCanvasGroup().SetAlpha(1);
}

void UIButton::HideImmediately() {
    StopTakingPresses();
    GetCanvasGroup().SetAlpha(0);
}

bool UIButton::IsActive() { return GetCanvasGroup().BlocksRaycasts(); }

CanvasGroup& UIButton::GetCanvasGroup() {
    // Found on first use, or added if the object has none, so callers need not wait for
    // `OnCreate`.
    if (!_cv)
        _cv = Object().FindComponent<CanvasGroup>();
    if (!_cv)
        _cv = &Object().AddComponent<CanvasGroup>();
    return *_cv;
}

Button& UIButton::EngineButton() const { return Object().GetComponent<Button>(); }

Tween UIButton::FadeTo(float alpha) {
    TweenExtensions::KillActive(_fadeTween);
    return _fadeTween = Tweens::Fade(GetCanvasGroup(), alpha, FADE_DURATION);
}

void UIButton::StopTakingPresses() {
    GetCanvasGroup().SetBlocksRaycasts(false);
    // Without this a finger still down would keep `OnFrame` firing for a hidden button.
    Release();
}

} // namespace fenceline
