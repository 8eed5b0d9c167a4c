/*
 * Tracks open menus by address: every `OpenMenu` raises its event, even a repeat, and `HideMenu`
 * raises whenever the set is left empty.
 */
#include "Runtime/Gameplay/UI/HUD/HudEventMediator.h"

namespace fenceline {

void HudEventMediator::OpenMenu(const void* menu) {
    _menuCollection.insert(menu);
    OpenMenuEvent.Raise();
}

void HudEventMediator::HideMenu(const void* menu) {
    _menuCollection.erase(menu);
    if (IsAllMenuClosed())
        CloseAllMenuEvent.Raise();
}

} // namespace fenceline
