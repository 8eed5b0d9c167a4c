#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/UI/Windows/IWindow.h"

namespace fenceline {

class CanvasGroup;
class IHudMenuEventReceiver;
class UIButton;

/// The base of every window: it opens with a short scale-and-fade and closes with a shorter one. Its object carries a
/// canvas group.
class UIWindowBase : public Component, public IWindow {
public:
    struct Authored {
        UIButton* closeButton = nullptr; ///< Optional.
        Transform* container = nullptr;  ///< What the animations scale.
    };

    const std::string& Name() const override;
    bool IsOpened() const override;
    /// Open, with the opening animation over.
    bool IsFullyOpened() const;

    void Init(IObjectResolver& resolver, WindowManager& windowManager) override;
    void Show() override;
    void Hide(bool withAnimation) override;
    void Close(bool withAnimation) override;

protected:
    explicit UIWindowBase(Authored authored) : _window(authored) {}

    /// From `OnInit` on.
    IObjectResolver& Resolver() const { return *_resolver; }
    /// False while another window is open over this one.
    bool CanClose() const;

    /// An override calls this first.
    void OnCreate() override;
    virtual void OnDestroyCallback() {}
    virtual void OnClose() {}
    virtual void OnInit() {}
    /// The opening animation has ended.
    virtual void OnShowWindow() {}

private:
    void OnDestroy() final { OnDestroyCallback(); }
    void OnPressClose();
    void KillAnimations() const;
    Sequence Animate(float scale, float alpha, float duration) const;
    void FinishHiding();

    Authored _window;
    IObjectResolver* _resolver = nullptr;
    WindowManager* _windowManager = nullptr;
    IHudMenuEventReceiver* _hudMenuEventReceiver = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Tween _openSec;
    Tween _closeSec;
};

} // namespace fenceline
