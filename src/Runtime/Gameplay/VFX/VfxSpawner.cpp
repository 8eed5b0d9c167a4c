/*
 * Creates effects through the item generator and starts them before handing them to the caller.
 * Effects for the screen take the same path, with the effects layer as their parent.
 */
#include "Runtime/Gameplay/VFX/VfxSpawner.h"

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

VfxSpawner::VfxSpawner(IObjectResolver& resolver)
    : _resolver(resolver), _itemGenerator(resolver.Resolve<IItemGenerator>()) {}

IVfxItem& VfxSpawner::PlayAnyVfx(VFXType type, const Vector3& position, Transform* parent) {
    IVfxItem& effect = _itemGenerator.CreateVFX(type, position, parent);
    effect.Play();
    return effect;
}

IVfxItem& VfxSpawner::PlayAnyVfxOnUI(VFXType type, const Vector3& position, Transform*) {
    // The screen is resolved on the first such call rather than in the constructor, so the spawner
    // can be built before it.
    if (!_uiVfxContainer)
        _uiVfxContainer = &_resolver.Resolve<IGameplayScreen>().UIEffectsLayer();
    return PlayAnyVfx(type, position, _uiVfxContainer);
}

} // namespace fenceline
