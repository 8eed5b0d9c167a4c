/*
 * Keeps a cache of the windows it has made and a stack of the open ones. A request waits for the
 * gameplay screen, takes the window from the cache or makes and initialises it, and `Show` pushes
 * it on the stack. While a window is on the stack the manager listens to its close event, which
 * pops it and gives touches back to the one beneath.
 */
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"

#include "Engine/Core/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UI/Util/ITapOutsideUIService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

#include <algorithm>
#include <stdexcept>

namespace fenceline {

WindowManager::WindowManager(IObjectResolver& resolver, IItemGenerator& itemGenerator, IGameplayScreen& gameplayScreen,
                             ITapOutsideUIService& tapService)
    : _resolver(resolver), _itemGenerator(itemGenerator), _gameplayScreen(gameplayScreen) {
    tapService.OnTapOutsideEvent.Subscribe(this, &WindowManager::OnTapOutside);
}

std::vector<IWindow*> WindowManager::AllCachedWindows() const {
    std::vector<IWindow*> windows;
    windows.reserve(_cashedWindows.size());
    for (const CachedWindow& cached : _cashedWindows)
        windows.push_back(cached.window);
    return windows;
}

Task<IWindow*> WindowManager::OpenWindowAsync(TypeId type) {
    co_await WaitUntil([this] { return _gameplayScreen.IsActive(); });

    // The search follows the wait, so that a window made by another request in the meantime is
    // found and not made twice.
    const auto cached = std::ranges::find(_cashedWindows, type, &CachedWindow::type);
    if (cached != _cashedWindows.end()) {
        IWindow* window = cached->window;
        if (!window->IsOpened())
            Show(*window);
        co_return window;
    }

    IWindow& window = _itemGenerator.GetWindow(type, _gameplayScreen.WindowsRoot());
    window.Init(_resolver, *this);
    _cashedWindows.push_back({type, &window});
    Show(window);
    co_return &window;
}

void WindowManager::Show(IWindow& window) {
    // This has to precede the push, while `back()` is still the window about to be covered.
    if (!_openedWindows.empty())
        SetCovered(*_openedWindows.back(), true);
    _openedWindows.push_back(&window);
    window.OnCloseEvent.Subscribe(this, &WindowManager::OnCloseWindow);
    window.Show();
    OnOpenWindowEvent.Raise(window);
}

void WindowManager::CloseAll() {
    // `PopWindow` unsubscribes before `Close` raises its event, so `OnCloseWindow` does not pop a
    // second window. `Close` still passes its check, because a window off the stack may be closed.
    while (!_openedWindows.empty())
        PopWindow().Close(false);
}

bool WindowManager::CanClose(const IWindow& window) const {
    // With A and then B open, A may not close and B may; a window that is not on the stack may
    // too.
    return std::ranges::find(_openedWindows, &window) == _openedWindows.end() || _openedWindows.back() == &window;
}

void WindowManager::RequireCanClose(const IWindow& window) const {
    // The message can use `back()` because `CanClose` is true for an empty stack.
    if (!CanClose(window))
        throw std::invalid_argument{
            fmt::format("The window ({}) being closed is not the same as the last ({}) one added to the stack.",
                        Describe(window), Describe(*_openedWindows.back()))};
}

std::string WindowManager::Describe(const IWindow& window) const {
    const auto cached = std::ranges::find(_cashedWindows, &window, &CachedWindow::window);
    return cached == _cashedWindows.end() ? window.Name() : fmt::format("{} ({})", window.Name(), cached->type->name);
}

// Needs a non-empty stack. Popping C from A, B, C uncovers B and leaves A covered.
IWindow& WindowManager::PopWindow() {
    IWindow& window = *_openedWindows.back();
    _openedWindows.pop_back();
    window.OnCloseEvent.Unsubscribe(this);
    SetCovered(window, false);
    if (!_openedWindows.empty())
        SetCovered(*_openedWindows.back(), false);
    return window;
}

void WindowManager::SetCovered(const IWindow& window, bool isCovered) {
    // A window under another takes no touches, so that they reach the one on top or pass beside it. Each window is a
    // scene component whose object carries a canvas group.
    dynamic_cast<const Component&>(window).Object().GetComponent<CanvasGroup>().SetBlocksRaycasts(!isCovered);
}

void WindowManager::OnCloseWindow(IWindow& window) {
    OnCloseWindowEvent.Raise(window);
    // Checked after the listeners have run: `PopWindow` takes whatever is last, which would be the
    // wrong window if one of them had opened another.
    RequireCanClose(window);
    PopWindow();
}

void WindowManager::OnTapOutside() {
    if (!_openedWindows.empty())
        _openedWindows.back()->Close(true);
}

} // namespace fenceline
