/*
 * Moves and fades a pooled popup text frame by frame, from Init until it hands itself back to the
 * pool. PreInit has to come before Init, which registers with the update service that PreInit
 * stores. OnUpdate then applies the velocity, waits out the timer, fades the letters and ends in
 * Reclaim, which unregisters the text.
 */
#include "Runtime/Gameplay/UI/Popup/PopupText.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"
#include "Runtime/Data/Configs/PopupTextConfig.h"
#include "Runtime/Services/Entities/IUpdateService.h"

namespace fenceline {

void PopupText::PreInit(IUpdateService& updateService) {
    _updateService = &updateService;
    GetTransform().SetLocalScale(_startScale);
}

void PopupText::Init(std::string_view msg, Color color, PopupSpredMode mode, float overrideFadeTime) {
    const Vector3 spread = Spread(mode);
    // Added to where the text already stands, so it has to be placed before Init.
    const Vector3 offset{Random().Range(0.0f, spread.x), Random().Range(0.0f, spread.y), 0};
    GetTransform().SetPosition(GetTransform().Position() + offset);

    _startColor = color.WithAlpha(1);
    _content.SetText(msg);
    _content.SetColor(_startColor);
    _timer = overrideFadeTime > 0 ? overrideFadeTime : _config.TimeBeforeFadeStart;
    _textAlpha = 1;
    _currentVelocity = {0, _config.StartVelocity, 0};
    _isCanMove = true;
    _updateService->AddUpdate(*this);
}

void PopupText::OnUpdate() {
    // Reclaim clears the flag, so an update that still arrives afterwards changes nothing.
    if (!_isCanMove)
        return;
    const float deltaTime = Time::DeltaTime();
    _currentVelocity.y -= deltaTime * _config.VelocityDecayRate;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + transform.Rotation() * (_currentVelocity * deltaTime));

    _timer -= deltaTime;
    if (_timer > 0)
        return;
    _textAlpha -= deltaTime * _config.FadeSpeed;
    // The last step can overshoot below zero, hence the clamp. A FadeSpeed of 2 fades the text in
    // half a second.
    _content.SetColor(_startColor.WithAlpha(std::max(0.0f, _textAlpha)));
    if (_textAlpha <= 0)
        Reclaim();
}

void PopupText::Reclaim() {
    _updateService->RemoveUpdate(*this);
    _isCanMove = false;
    ReturnToPool();
}

// Takes the letters as centred in their rect, and cuts text that would be larger than the rect
// down to its size.
Rect PopupText::Letters() const {
    const RectTransform& rect = RectTransform::Of(_content.Object());
    // The letters' size is in the text's own units, which a scaled layer draws smaller or larger on the canvas.
    const Vector2 half =
        glm::min(_content.PreferredSize(), rect.LocalRect().Size()) * 0.5f * Vector2{rect.GetTransform().Scale()};
    const Vector2 centre = rect.WorldRect().Center();
    return {centre - half, centre + half};
}

Vector3 PopupText::Spread(PopupSpredMode mode) const {
    switch (mode) {
    case PopupSpredMode::Min: return _config.MinSpread;
    case PopupSpredMode::Middle: return _config.MiddleSpread;
    case PopupSpredMode::Big: break;
    }
    return _config.BigSpread;
}

} // namespace fenceline
