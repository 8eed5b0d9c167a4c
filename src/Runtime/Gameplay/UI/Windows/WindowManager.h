#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/TypeId.h"
#include "Runtime/Gameplay/UI/Windows/IWindow.h"

#include <concepts>
#include <vector>

namespace fenceline {

class IGameplayScreen;
class IItemGenerator;
class ITapOutsideUIService;

/// Makes each kind of window on its first request and keeps it. Open windows close in reverse order of opening, and
/// a tap on the world closes the top one.
class WindowManager final : public Owner {
public:
    WindowManager(IObjectResolver& resolver, IItemGenerator& itemGenerator, IGameplayScreen& gameplayScreen,
                  ITapOutsideUIService& tapService);

    /// Seconds.
    static constexpr float OpenDuration() { return 0.15f; }
    static constexpr float CloseDuration() { return 0.1f; }

    /// Every window made so far, open or not.
    std::vector<IWindow*> AllCachedWindows() const;

    /// Waits for the gameplay screen to be up. A window that is open already, or still closing, stays as it is.
    template <std::derived_from<IWindow> T>
    Task<T*> OpenWindowAsync() {
        co_return static_cast<T*>(co_await OpenWindowAsync(TypeOf<T>()));
    }

    void Show(IWindow& window);
    /// Top first, with no animation and no `OnCloseWindowEvent`.
    void CloseAll();

    /// False while another window is open over it.
    bool CanClose(const IWindow& window) const;
    /// Throws `std::invalid_argument` unless `CanClose`.
    void RequireCanClose(const IWindow& window) const;

    Event<IWindow&> OnOpenWindowEvent;
    Event<IWindow&> OnCloseWindowEvent;

private:
    struct CachedWindow {
        TypeId type;
        IWindow* window;
    };

    Task<IWindow*> OpenWindowAsync(TypeId type);
    std::string Describe(const IWindow& window) const;
    IWindow& PopWindow();
    static void SetCovered(const IWindow& window, bool isCovered);
    void OnCloseWindow(IWindow& window);
    void OnTapOutside();

    IObjectResolver& _resolver;
    IItemGenerator& _itemGenerator;
    IGameplayScreen& _gameplayScreen;
    std::vector<CachedWindow> _cashedWindows;
    std::vector<IWindow*> _openedWindows; ///< The top one last.
};

} // namespace fenceline
