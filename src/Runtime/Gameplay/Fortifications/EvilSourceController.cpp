/*
 * Holds the evil source's health and turns its loss into a collapse and events. Hits do nothing
 * here, so health drops through Kill, and the change event leads to OnChangeHp. Init has to run
 * before BindWithUI, which uses the stored resolver.
 */
#include "Runtime/Gameplay/Fortifications/EvilSourceController.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/BattleField/Targeting/DetectDamageProvider.h"
#include "Runtime/Gameplay/Fortifications/EvilSourceView.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"

namespace fenceline {

void EvilSourceController::OnCreate() {
    _view = &Object().GetComponent<EvilSourceView>();
    _hp.ChangeValueDetailEvent.Subscribe(this, &EvilSourceController::OnChangeHp);
    Object().GetInChildren<DetectDamageProvider>().RegisterOwner(*this);
}

void EvilSourceController::Init(IObjectResolver& resolver) {
    _resolver = &resolver;
    resolver.Resolve<CustomDI>().Register<IEvilSource>(*this);
    _view->Init(resolver);
}

void EvilSourceController::BindWithUI() {
    _resolver->Resolve<IUIBinder>().BindEvilSourceWithUI(*this);
    CharacterChangeHpEvent.Raise(*this, _hp.LastChange());
}

// Damage equal to the whole remaining health takes the ordinary route through OnChangeHp, so the
// collapse and both events follow from it.
void EvilSourceController::Kill() { _hp.Damage(_hp.Value()); }

Vector3 EvilSourceController::MyPosition() const { return GetTransform().Position(); }

Vector3 EvilSourceController::AttackPosition() const { return _frontPoint.Position(); }

void EvilSourceController::OnChangeHp(HealthChange change) {
    if (!IsAlive()) {
        // The flag is set only when the view calls back, so IsFullDestruction stays false while
        // the building sinks.
        _view->StartDestructionProcess([this] { _isDestructionProcessCompleted = true; });
        DestroyEvent.Raise(*this);
    }
    CharacterChangeHpEvent.Raise(*this, change);
}

} // namespace fenceline
