/*
 * Declares the touch service, which is polled through its queries and listened to through the
 * events it inherits. Frames drive it, while focus changes and `Disable` reach it from outside. It
 * starts enabled, so it publishes without a call to `Enable`.
 */
#pragma once

#include "Engine/Core/FrameListener.h"
#include "Runtime/Services/Input/IInputService.h"

namespace fenceline {

class IGamePauseService;
class UIElementInteractor;

class TouchInputService final : public IInputService, public IInputCheckApplicationFocus, public FrameListener {
public:
    TouchInputService(UIElementInteractor& uiInteractor, IGamePauseService& gamePauseService)
        : _uiInteractor(uiInteractor), _gamePauseService(gamePauseService) {}

    fenceline::InputData InputData() const override { return _inputData; }
    bool IsPressed() const override;
    bool IsPressDown() const override;
    bool IsPressUp() const override;
    bool IsPressOnUIElement() const override { return _isPressOnUIElement; }
    Vector2 Position() const override;
    Vector2 Direction() const override;

    void Enable() override { _isEnabled = true; }
    void Disable() override;
    fenceline::InputData GetInputData() override;
    void OnChangeApplicationFocus(bool isFocuse) override;

private:
    void OnFrame() override;

    void OnBegan(const Touch& touch);
    void OnHeld(const Touch& touch);
    void Finish(TouchPhase phase, Vector2 position);
    void PublishScroll();
    void Publish();

    // Both services are held by reference and must outlive this object.
    UIElementInteractor& _uiInteractor;
    IGamePauseService& _gamePauseService;
    // Queries, held samples and endings all build on this, so its start position has to survive
    // until the touch is over.
    fenceline::InputData _inputData;
    bool _isEnabled = true;
    // Changes only when a touch begins, so it keeps its answer after the finger lifts.
    bool _isPressOnUIElement = false;
    bool _isTouchOpen = false; ///< Listeners have heard of a touch and not yet of its end.
    float _prevMagnitude = 0;  ///< The distance between two pinching fingers.
};

} // namespace fenceline
