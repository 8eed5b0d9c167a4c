/*
 * Uses the object's active flag as the open state and moves between open and closed with tweens on
 * the container's scale and the canvas group's alpha. `Close` asks the window manager, raises the
 * close event and then calls `Hide`; with or without animation, hiding ends in `FinishHiding`.
 * `OnCreate` and `Init` have to run before the first `Show`, which needs the pointers they fill.
 */
#include "Runtime/Gameplay/UI/Windows/UIWindowBase.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/HUD/HudEventMediator.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"

namespace fenceline {

namespace {
constexpr float SHRUNK_SCALE = 0.01f;
}

const std::string& UIWindowBase::Name() const { return Object().Name(); }

bool UIWindowBase::IsOpened() const { return Object().IsActive(); }

bool UIWindowBase::IsFullyOpened() const {
    // This compares a squared length, so 1e-10 accepts a scale within 1e-5 of 1.
    return IsOpened() && SqrLength(_window.container->LocalScale() - 1.0f) < 1e-10f;
}

bool UIWindowBase::CanClose() const { return _windowManager->CanClose(*this); }

void UIWindowBase::OnCreate() {
    _canvasGroup = &Object().GetComponent<CanvasGroup>();
    if (_window.closeButton)
        _window.closeButton->PressButtonEvent.Subscribe(this, &UIWindowBase::OnPressClose);
}

void UIWindowBase::Init(IObjectResolver& resolver, WindowManager& windowManager) {
    _resolver = &resolver;
    _windowManager = &windowManager;
    _hudMenuEventReceiver = &resolver.Resolve<IHudMenuEventReceiver>();
    OnInit();
    // A new window begins closed, so that its first showing is animated like any other.
    Object().SetActive(false);
}

void UIWindowBase::Show() {
    _hudMenuEventReceiver->OpenMenu(this);
    if (IsOpened())
        return;
    KillAnimations();
    Object().SetActive(true);
    // The window that has to close first is drawn on top.
    GetTransform().SetSiblingIndex(std::numeric_limits<int>::max());

    _window.container->SetLocalScale(SHRUNK_SCALE);
    _canvasGroup->SetAlpha(0);
    // `OnShowWindow` runs only if the opening reaches its end, while a kill still restores full
    // scale.
    _openSec = Animate(1, 1, WindowManager::OpenDuration())
                   .SetEase(Ease::InOutBack)
                   .OnComplete([this] { OnShowWindow(); })
                   .OnKill([this] { _window.container->SetLocalScale(1); });
}

void UIWindowBase::Hide(bool withAnimation) {
    _hudMenuEventReceiver->HideMenu(this);
    if (!IsOpened())
        return;
    // Killing the opening leaves the window active; killing the closing deactivates it through
    // `FinishHiding`. The second check tells them apart.
    KillAnimations();
    if (!IsOpened())
        return; // It was closing already, and killing that animation has finished the job.
    if (!withAnimation) {
        FinishHiding();
        return;
    }
    // An opening cut short may have left alpha at, say, 0.4; closing starts from full scale and
    // alpha regardless.
    _window.container->SetLocalScale(1);
    _canvasGroup->SetAlpha(1);
    _closeSec = Animate(SHRUNK_SCALE, 0, WindowManager::CloseDuration()).OnKill([this] { FinishHiding(); });
}

void UIWindowBase::Close(bool withAnimation) {
    // The check comes before the event and `OnClose`, so a refused close changes nothing.
    _windowManager->RequireCanClose(*this);
    OnCloseEvent.Raise(*this);
    OnClose();
    Hide(withAnimation);
}

void UIWindowBase::OnPressClose() {
    if (CanClose())
        Close(true);
}

void UIWindowBase::KillAnimations() const {
    _openSec.Kill();
    _closeSec.Kill();
}

Sequence UIWindowBase::Animate(float scale, float alpha, float duration) const {
    return Sequence{*this}
        .Append(Tweens::Scale(*_window.container, scale, duration))
        .Join(Tweens::Fade(*_canvasGroup, alpha, duration));
}

void UIWindowBase::FinishHiding() {
    _window.container->SetLocalScale(1);
    Object().SetActive(false);
    // Raised last, so that listeners find the window already inactive.
    OnAllCloseAnimationCompletedEvent.Raise(*this);
}

} // namespace fenceline
