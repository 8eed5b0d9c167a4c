#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace fenceline {

class IObjectResolver;
class WindowManager;

class IWindow {
public:
    virtual ~IWindow() = default;

    virtual const std::string& Name() const = 0;
    /// From the start of the opening animation to the end of the closing one.
    virtual bool IsOpened() const = 0;

    virtual void Init(IObjectResolver& resolver, WindowManager& windowManager) = 0;
    virtual void Show() = 0;
    virtual void Hide(bool withAnimation) = 0;
    /// Throws, and stays open, when another window was opened over it.
    virtual void Close(bool withAnimation) = 0;

    /// At every `Close`, open or not.
    Event<IWindow&> OnCloseEvent;
    /// The window has become inactive.
    Event<IWindow&> OnAllCloseAnimationCompletedEvent;
};

} // namespace fenceline
