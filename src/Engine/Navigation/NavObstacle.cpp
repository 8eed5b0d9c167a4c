/*
 * Keeps an obstacle registered with `NavWorld` while it is enabled and carving.
 */
#include "Engine/Navigation/NavObstacle.h"

#include "Engine/Navigation/NavWorld.h"

namespace fenceline {

void NavObstacle::SetCarving(bool isCarving) {
    // The flag is stored even while disabled, for `OnEnable` to read later.
    if (std::exchange(_authored.isCarving, isCarving) == isCarving || !IsActiveAndEnabled())
        return;
    if (isCarving)
        OnEnable();
    else
        OnDisable();
}

void NavObstacle::OnEnable() {
    if (IsCarving())
        NavWorld::Current().AddObstacle(*this);
}

void NavObstacle::OnDisable() { NavWorld::Current().RemoveObstacle(*this); }

} // namespace fenceline
