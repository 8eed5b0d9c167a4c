/*
 * Plays a pooled particle effect and counts its time in the update service, from `PreInit` until
 * `Reclaim`, which takes it off that service and returns it to the pool.
 */
#include "Runtime/Gameplay/VFX/VfxItem.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "Runtime/Services/Entities/IUpdateService.h"
#include "Runtime/Util/Extensions/TimeExtensions.h"

namespace fenceline {

void VfxItem::PreInit(IUpdateService& updateService) {
    _updateService = &updateService;
    _updateService->AddUpdate(*this);
}

void VfxItem::Play() {
    // Until this is set, updates leave the timer alone.
    _isAlive = true;
    _timer = _authored.deactivateTimer;
    _authored.vfx->Play();
}

void VfxItem::Reclaim() {
    _isAlive = false;
    _updateService->RemoveUpdate(*this);
    ReturnToPool();
}

void VfxItem::OnUpdate() {
    if (_isAlive && TimeExtensions::IsTimeEnd(_timer, _authored.deactivateTimer))
        Reclaim();
}

} // namespace fenceline
