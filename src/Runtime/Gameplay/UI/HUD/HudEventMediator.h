#pragma once

#include "Engine/Core/Event.h"

#include <unordered_set>

namespace fenceline {

/// Told by a menu each time it shows or hides. A menu is known only by its address.
class IHudMenuEventReceiver {
public:
    virtual ~IHudMenuEventReceiver() = default;

    virtual void OpenMenu(const void* menu) = 0;
    virtual void HideMenu(const void* menu) = 0;
};

class IHudMenuEventObserver {
public:
    virtual ~IHudMenuEventObserver() = default;

    virtual bool IsAllMenuClosed() const = 0;

    Event<> OpenMenuEvent;
    Event<> CloseAllMenuEvent;
};

/// Keeps the set of open menus.
class HudEventMediator final : public IHudMenuEventObserver, public IHudMenuEventReceiver {
public:
    bool IsAllMenuClosed() const override { return _menuCollection.empty(); }
    void OpenMenu(const void* menu) override;
    void HideMenu(const void* menu) override;

private:
    std::unordered_set<const void*> _menuCollection;
};

} // namespace fenceline
