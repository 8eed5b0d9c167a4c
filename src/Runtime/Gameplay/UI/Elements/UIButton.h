#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace fenceline {

class Button;
class PressEffect;
class Text;
struct UIElementConfig;

class IReleasableElement {
public:
    virtual ~IReleasableElement() = default;
    virtual void Release() = 0;
};

/// The game's button. It fires when the finger comes down, and can repeat while it is held. Its object also carries
/// an engine button and a `PressEffect`.
class UIButton : public UIComponent, public IPointerDownHandler, public IPointerUpHandler, public IReleasableElement {
public:
    enum class ButtonType { SIMPLE, GREEN_TO_GRAY };

    struct Authored {
        UIButton* duplicateButton = nullptr; ///< A second button that stands for this one.
        const UIElementConfig* config = nullptr;
        bool isUseAutoClick = false;
        ButtonType type = ButtonType::SIMPLE;
        Text* buttonText = nullptr; ///< The price, which greys with the button.
    };

    explicit UIButton(Authored authored) : _authored(authored) {}

    /// Only the look of a price button: a greyed one still fires, and its owner refuses the purchase.
    void SetInteractable(bool isInteractable);
    /// Whether presses count at all.
    void SetRealInteractable(bool isInteractable);

    /// Fades in, and takes presses once that is over.
    void Show();
    /// Stops taking presses at once, and fades out.
    void Hide();
    /// These two leave a running fade alone.
    void ShowImmediately();
    void HideImmediately();
    /// Shown, so that a touch can reach it.
    bool IsActive();
    CanvasGroup& GetCanvasGroup();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void Release() override { _currentState = State::Released; }
    void OnFrame() override;

    Event<> PressButtonEvent;

protected:
    /// Overrides call these first.
    void OnCreate() override;
    void OnDisable() override { Release(); }

private:
    enum class State { Released, Pressed, AutoClick };

    Button& EngineButton() const;
    void Press();
    Tween FadeTo(float alpha);
    void StopTakingPresses();

    Authored _authored;
    PressEffect* _pressEffect = nullptr;
    CanvasGroup* _cv = nullptr;
    Tween _fadeTween;
    State _currentState = State::Released;
    float _startTimer = 0;
    float _autoClickTimer = 0; ///< Keeps what was left of it from one hold to the next.
    bool _checkPointerPressed = true;
};

} // namespace fenceline
