/*
 * Leaves a disposed case lying for `_autoDestroyTime` seconds before it returns to its pool.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ShellCasing.h"

#include "Engine/Core/Waits.h"

namespace fenceline {

void ShellCasing::OnProjectileDispose() { StartRoutine(LingerAsync()); }

Task<> ShellCasing::LingerAsync() {
    co_await Delay(_autoDestroyTime);
    ReturnToPool();
}

} // namespace fenceline
