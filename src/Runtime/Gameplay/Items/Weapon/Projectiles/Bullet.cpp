#include "Runtime/Gameplay/Items/Weapon/Projectiles/Bullet.h"

#include "Engine/Core/Waits.h"

namespace fenceline {

void Bullet::OnReclaim() { StartRoutine(ReturnNextFrameAsync()); }

// So that the tracer is drawn once all the way to the victim.
Task<> Bullet::ReturnNextFrameAsync() {
    co_await NextFrame();
    ReturnToPool();
}

} // namespace fenceline
