/*
 * Shows one of several authored looks for the evil source and runs its collapse on top of the
 * shared building tweens.
 */
#include "Runtime/Gameplay/Fortifications/EvilSourceView.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/IObjectResolver.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Gameplay/VFX/VFXType.h"

namespace fenceline {
namespace {

constexpr float SUNK_HEIGHT = -10;
constexpr float SINK_DURATION = 4.2f;
constexpr float SETTLE_DURATION = 2.8f;

} // namespace

void EvilSourceView::OnCreate() {
    BuildingView::OnCreate();
    const std::vector<View>& views = _authored.viewCollection;
    const auto chosen = std::ranges::find(views, _authored.viewType, &View::Type);
    // A look missing from the collection stops creation here, before the iterator is dereferenced
    // below.
    if (chosen == views.end())
        throw std::logic_error{fmt::format("the evil source has no look {}", EnumName(_authored.viewType))};

    // Comparing addresses rather than types leaves exactly one look on, even if two entries share
    // a type.
    for (const View& view : views)
        view.Flash->Object().SetActive(&view == &*chosen);
    _damageViews = {chosen->Flash};
}

void EvilSourceView::Init(IObjectResolver& resolver) {
    _vfxSpawner = &resolver.Resolve<IVfxSpawner>();
    PrepareHitTween();
}

void EvilSourceView::PlayHitVfx(const Vector3& point) { _vfxSpawner->PlayAnyVfx(VFXType::HitTargetPoint, point); }

void EvilSourceView::StartDestructionProcess(const Tween::Callback& onCompleted) {
    // The first call comes at 4.2 seconds and the second at 4.2 + 2.8 = 7 seconds, so the callback
    // must tolerate being run again.
    Sink(SUNK_HEIGHT, SINK_DURATION, onCompleted).AppendInterval(SETTLE_DURATION).OnComplete(onCompleted);
}

} // namespace fenceline
